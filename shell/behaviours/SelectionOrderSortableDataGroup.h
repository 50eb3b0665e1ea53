// A data group whose item renderers stand in the order of the data source, not by the items' Order.
#pragma once

#include "ui/data/DataGroup.h"

namespace Korvane {

class SelectionOrderSortableDataGroup : public Quillory::Sprigo::UI::Component::Data::DataGroup {
protected:
    void SortItemRenderers() override;
};

} // namespace Korvane
