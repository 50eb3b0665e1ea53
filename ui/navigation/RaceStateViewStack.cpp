#include "ui/navigation/RaceStateViewStack.h"

#include "ui/navigation/NavBar.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

void RaceStateViewStack::Start() {
    DynamicViewStack::Start();
    if (!StartRedirect) return;
    const int target = StartRedirect();
    NavBar* navigator = Navigator();
    if (target >= 0 && navigator) navigator->SetSelectedIndex(target);
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
