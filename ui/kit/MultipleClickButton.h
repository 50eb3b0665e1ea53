// Fires Triggered once after numberOfClicksToTrigger clicks of its engine button, each within
// maxTimeBetweenClicks of the one before (two within half a second by default).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Korvane::Common::UI::Components::Common {

class MultipleClickButton : public engine::Component {
public:
    float maxTimeBetweenClicks = 0.5f;
    int numberOfClicksToTrigger = 2;
    engine::Event<> Triggered;

    int numberOfClicks() const { return clicks_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleClick();
    engine::Routine TimeOut();

    engine::Ref<engine::Button> button_;
    int clicks_ = 0;
    engine::RoutineHandle timeOut_;
};

} // namespace Korvane::Common::UI::Components::Common
