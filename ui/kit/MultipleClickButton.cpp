/*
 * Counts clicks against a timer that each click restarts; when the timer runs out the count
 * returns to zero.
 */
#include "ui/kit/MultipleClickButton.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Common {

void MultipleClickButton::Awake() {
    button_ = gameObject().GetComponent<engine::Button>();
    if (auto* button = button_.Get()) button->onClick.AddListener(this, &MultipleClickButton::HandleClick);
}

void MultipleClickButton::OnDestroy() {
    if (auto* button = button_.Get()) button->onClick.RemoveListener(this, &MultipleClickButton::HandleClick);
}

void MultipleClickButton::HandleClick() {
    // The earlier timer must go first, or it would clear the count in the middle of a series.
    if (timeOut_.IsRunning()) StopRoutine(timeOut_);
    timeOut_ = StartRoutine(TimeOut());
    if (++clicks_ < numberOfClicksToTrigger) return;
    // Cleared before the event, so listeners already see a fresh count.
    clicks_ = 0;
    Triggered.Invoke();
}

engine::Routine MultipleClickButton::TimeOut() {
    co_await engine::WaitForSeconds(maxTimeBetweenClicks);
    clicks_ = 0;
}

} // namespace Korvane::Common::UI::Components::Common
