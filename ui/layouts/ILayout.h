// A layout on a UI component's object: the component hands it its children in its layout pass.
#pragma once

#include <vector>

namespace Quillory::Sprigo::UI::Component {
class IUIComponent;
}

namespace Quillory::Sprigo::UI::Component::Layouts {

class ILayout {
public:
    virtual ~ILayout() = default;
    virtual void ApplyLayout(IUIComponent& parent, const std::vector<IUIComponent*>& children) = 0;
};

} // namespace Quillory::Sprigo::UI::Component::Layouts
