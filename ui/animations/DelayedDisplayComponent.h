// A number shown eased toward its newest value: each frame covers Interpolation of the remaining
// distance (half by default). The first value shows at once. Subclasses draw the eased value.
#pragma once

#include "framework/values/LerpValue.h"
#include "ui/component/UIComponent.h"

namespace Korvane::Common::UI::Components::Animations {

class DelayedDisplayComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    bool InterpolateData = true;
    float Interpolation = 0.5f;
    float Threshold = 1;

    float Value() const { return lerpValue_.Value(); }
    void SetValue(float value) { lerpValue_.SetValue(value); }
    // One easing step; answers the new value (the target when easing is off, NaN on a failure).
    float Interpolate();

protected:
    void Update() override { Step(); }
    // The per-frame step.
    virtual void Step() { Interpolate(); }

private:
    Quillory::Common::Model::LerpValue lerpValue_;
};

} // namespace Korvane::Common::UI::Components::Animations
