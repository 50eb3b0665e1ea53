// A data group whose renderers follow the order of the data array instead of the items' Order.
#pragma once

#include "ui/data/DataGroup.h"

namespace Quillory::Sprigo::UI::Component::Data {

class SelectionOrderSortableDataGroup : public DataGroup {
    VELLOCH_CONFIGURE(DataGroup)

protected:
    void SortItemRenderers() override;
};

} // namespace Quillory::Sprigo::UI::Component::Data
