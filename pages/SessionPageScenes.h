// The three session page scenes: each root carries the context of its session type and the page
// view, over a canvas whose view switcher lays the page out from the chosen configuration chain.
#pragma once

#include "pages/SessionPageContext.h"

namespace Korvane {

class SessionPageScenes {
public:
    // Registers (or replaces) the builders of "PracticeSessionPage", "QualifyingSessionPage" and
    // "RaceSessionPage", and the prototypes of their layouts, navigators and tabs.
    static void Register();
    // The context of the session page on screen; nullptr when none is.
    static SessionPageContext* Context();
};

} // namespace Korvane
