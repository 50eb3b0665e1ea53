// Places the group's children on an ellipse of the group's size, from straight up clockwise over
// ArcAngle, the last child first.
#pragma once

#include "ui/data/layouts/Layout.h"

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

class RingLayout : public Layout {
    VELLOCH_CONFIGURE(Layout)

public:
    float ArcAngle = 360;

    RingLayout() { LayoutType = Layouts::LayoutType::Ring; }
    void ApplyLayout() override { ApplyFromTheLast(); }
    void AlignChild(engine::RectTransform& child, int childIndex) override;
};

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
