// A value slider (the settings volumes): the user's drags and code's sets take one path, raising
// OnValueChanged on a change; the commit writes the value back into the engine slider.
#pragma once

#include "engine/core/Event.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace Korvane::Common::UI::Components::Inputs {

class SimpleSliderComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Event<float> OnValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void DispatchOnValueChanged(float value) { OnValueChanged.Invoke(value); }
    engine::Slider* Slider() const { return slider_.Get(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    virtual void UpdateUI();

private:
    void HandleSliderOnValueChanged(float value) { SetValue(value); }

    engine::Ref<engine::Slider> slider_;
    float value_ = 0;
};

} // namespace Korvane::Common::UI::Components::Inputs
