/*
 * Asks the start hook for a target index and sends it to the bound nav bar, at once or when a bar
 * arrives.
 */
#include "ui/navigation/RaceStateViewStack.h"

#include "ui/navigation/NavBar.h"

#include <utility>

namespace Quillory::Sprigo::UI::Component::Navigation {

void RaceStateViewStack::Start() {
    DynamicViewStack::Start();
    if (!StartRedirect) return;
    pendingTarget_ = StartRedirect();
    if (pendingTarget_ < 0) return;
    if (Navigator()) {
        ApplyRedirect();
    } else {
        OnNavigatorChanged.AddListener(this, &RaceStateViewStack::HandleNavigatorChanged);
    }
}

void RaceStateViewStack::ApplyRedirect() {
    NavBar* navigator = Navigator();
    if (pendingTarget_ < 0 || !navigator) return;
    OnNavigatorChanged.RemoveListener(this, &RaceStateViewStack::HandleNavigatorChanged);
    // The exchange clears the target before the bar is told, so a call that comes back here
    // returns early and the jump happens once.
    navigator->SetSelectedIndex(std::exchange(pendingTarget_, -1));
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
