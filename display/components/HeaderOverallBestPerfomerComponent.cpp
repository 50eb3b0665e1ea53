/*
 * Flashes a stored driver text in a sector header: a changed text invalidates the component, and
 * ShowData then picks the look.
 */
#include "display/components/HeaderOverallBestPerfomerComponent.h"

namespace Korvane::Display {

HeaderOverallBestPerfomerComponent& HeaderOverallBestPerfomerComponent::SetDriver(std::optional<std::string> value) {
    if (!Change(driver_, std::move(value))) return *this;
    Invalidate();
    return *this;
}

std::shared_ptr<TimeBoardAsset> HeaderOverallBestPerfomerComponent::GetCurrentState() const {
    return SectorIndicatorComponent::GetCurrentState(driver_ ? Timing::TimeState::OverallBest : Timing::TimeState::Hidden);
}

// Ignores the time passed in: driver_ alone decides, with an empty text when unset.
void HeaderOverallBestPerfomerComponent::ShowData(const Timing::TimeVO*) {
    const auto look = GetCurrentState();
    if (!look) return;
    Flash(*look, driver_.value_or(std::string()));
}

} // namespace Korvane::Display
