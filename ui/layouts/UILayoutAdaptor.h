// Shows a UI component to the engine's layout groups: its minimum and preferred sizes (0 read as not set
// while ZeroIsIgnore), a flexible size from its preferred and maximum sizes, priority 1. A change of any
// of those sizes marks the object's rect for the engine's next layout pass. Without a component every
// answer is -1.
#pragma once

#include "engine/canvas/ILayoutElement.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillory::Sprigo::UI::Component {
class UIComponent;
}

namespace Quillory::Sprigo::UI::Component::Layouts {

class UILayoutAdaptor : public engine::Component, public engine::ILayoutElement {
public:
    bool ZeroIsIgnore = true;

    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override;
    int layoutPriority() const override { return 1; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleSizeChanged(float);
    float Answer(float value) const;
    static float Flexible(float preferred, float maximum);

    engine::Ref<UIComponent> component_;
};

} // namespace Quillory::Sprigo::UI::Component::Layouts
