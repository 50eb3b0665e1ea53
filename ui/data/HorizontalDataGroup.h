// A data group as wide as its renderers: after each data change its width becomes the sum of every
// renderer's preferred width (separators included); its height stays.
#pragma once

#include "ui/data/DataGroup.h"

namespace Quillory::Sprigo::UI::Component::Data {

class HorizontalDataGroup : public DataGroup {
    VELLOCH_CONFIGURE(DataGroup)

protected:
    void UpdateBounds() override;
};

} // namespace Quillory::Sprigo::UI::Component::Data
