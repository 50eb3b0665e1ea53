// Scales its object by a value in 0..1, from OffScale (0) to OnScale (1) on all three axes; the
// animated toggles drive its value. Applied at the commit.
#pragma once

#include "ui/component/UIComponent.h"

namespace Korvane::Common::UI::Components::Animations {

class ToggleScalableComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    float OffScale = 1;
    float OnScale = 1;

    float Value() const { return value_; }
    void SetValue(float value);
    float GetScale() const { return GetScale(value_); }
    float GetScale(float t) const;

protected:
    void CommitProperties() override;

private:
    float value_ = 0;
};

} // namespace Korvane::Common::UI::Components::Animations
