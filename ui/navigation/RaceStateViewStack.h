// A dynamic view stack that may open on another navigator when it starts: its start hook, set by the
// page that makes it, names the index to jump to (or -1), and the jump goes through the bound nav bar
// so the bar, the stack and whoever listens to the bar move together; a bar bound after the start
// takes the jump when it is bound. The page decides when a jump is due (a race page started after its
// session ended opens its insights navigator, once per launch).
#pragma once

#include "ui/navigation/DynamicViewStack.h"

#include <functional>

namespace Quillory::Sprigo::UI::Component::Navigation {

class RaceStateViewStack : public DynamicViewStack {
    VELLOCH_CONFIGURE(DynamicViewStack)

public:
    // Asked once when the stack starts; a result of 0 or more selects that view.
    std::function<int()> StartRedirect;

protected:
    void Start() override;

private:
    void ApplyRedirect();
    void HandleNavigatorChanged(NavBar&) { ApplyRedirect(); }

    int pendingTarget_ = -1;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
