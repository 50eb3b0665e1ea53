// Stacks the group's children toward a side or corner of the group, each a step further by its index,
// the last child first.
#pragma once

#include "ui/data/layouts/Layout.h"

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

class StackLayout : public Layout {
    VELLOCH_CONFIGURE(Layout)

public:
    StackVerticalAlign VerticalAlign = StackVerticalAlign::Top;
    StackHorizontalAlign HorizontalAlign = StackHorizontalAlign::Left;
    float Scale = 0.75f;

    StackLayout() { LayoutType = Layouts::LayoutType::Stack; }
    int SignPosX() const;
    int SignDirectionX() const { return -SignPosX(); }
    int SignPosY() const;
    int SignDirectionY() const { return -SignPosY(); }
    // Without items there is no step to take: the children stay where they are.
    void ApplyLayout() override;
    void AlignChild(engine::RectTransform& child, int childIndex) override;
};

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
