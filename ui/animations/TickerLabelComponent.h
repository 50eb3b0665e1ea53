// A label that counts toward its newest number frame by frame (whole numbers by default, halves to
// even): the telemetry readouts.
#pragma once

#include "engine/core/Ref.h"
#include "ui/animations/DelayedDisplayComponent.h"

#include <string>

namespace engine {
class Text;
}

namespace Korvane::Common::UI::Components::Animations {

class TickerLabelComponent : public DelayedDisplayComponent {
    VELLOCH_CONFIGURE(DelayedDisplayComponent)

public:
    bool WholeNumbers = true;

    virtual void UpdateUI();

protected:
    void CollectComponents() override;
    void Step() override { UpdateUI(); }

private:
    engine::Ref<engine::Text> text_;
    std::string shown_;
};

} // namespace Korvane::Common::UI::Components::Animations
