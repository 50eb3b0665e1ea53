// Stacks a UI component's children top to bottom in the order of their Order (equal orders keep their
// list order), from y = 0 downwards. A child's height is, while fitting, the smaller of what is left and
// the largest of its minimum height, its scaled preferred height and its measured height; otherwise the
// larger of its preferred and measured height, and the parent takes the sum.
#pragma once

#include "ui/layouts/Layout.h"

namespace Quillory::Sprigo::UI::Component::Layouts {

class VerticalLayout : public Layout {
public:
    void ApplyLayout(IUIComponent& parent, const std::vector<IUIComponent*>& children) override;

protected:
    virtual float GetHeight(IUIComponent& parent, IUIComponent& cell, float availableHeight, float heightScalar);
};

} // namespace Quillory::Sprigo::UI::Component::Layouts
