// An on/off switch: a click on its button flips it (while IsInteractive), and its knob slides to 1 or
// 0 at each commit. OnIsOnChanged hears every change; OnInteraction only the user's.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace Korvane::Common::UI::Components::Inputs {

class AutoSliderComponent;
class SimpleButtonComponent;

class SlidingToggleComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Event<bool> OnIsOnChanged;
    engine::Event<bool> OnInteraction;
    bool IsInteractive = true;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void ToggleIsOn() { SetIsOn(!isOn_); }
    void DispatchIsOnChanged(bool value) { OnIsOnChanged.Invoke(value); }
    void DispatchOnInteraction(bool value) { OnInteraction.Invoke(value); }
    AutoSliderComponent* Knob() const { return knob_.Get(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    void HandleButtonOnClick();

    engine::Ref<AutoSliderComponent> knob_;
    engine::Ref<SimpleButtonComponent> button_;
    bool isOn_ = false;
};

} // namespace Korvane::Common::UI::Components::Inputs
