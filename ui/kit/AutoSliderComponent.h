// A toggle whose engine slider follows the animated value (the sliding knob of a switch).
#pragma once

#include "engine/canvas/Slider.h"
#include "engine/core/Ref.h"
#include "ui/kit/SimpleToggleComponent.h"

namespace Korvane::Common::UI::Components::Inputs {

class AutoSliderComponent : public SimpleToggleComponent {
    VELLOCH_CONFIGURE(SimpleToggleComponent)

public:
    engine::Slider* Slider() const { return slider_.Get(); }

protected:
    void CollectComponents() override;
    void UpdateUI() override;

private:
    engine::Ref<engine::Slider> slider_;
};

} // namespace Korvane::Common::UI::Components::Inputs
