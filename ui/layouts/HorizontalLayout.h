// Lays a UI component's children out left to right in list order, from x = 0. A child's width is, while
// fitting, the smaller of what is left and the larger of its minimum width and its scaled preferred
// width; otherwise its preferred width, and the parent takes the sum.
#pragma once

#include "ui/layouts/Layout.h"

namespace Quillory::Sprigo::UI::Component::Layouts {

class HorizontalLayout : public Layout {
public:
    void ApplyLayout(IUIComponent& parent, const std::vector<IUIComponent*>& children) override;
};

} // namespace Quillory::Sprigo::UI::Component::Layouts
