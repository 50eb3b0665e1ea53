// The three session page scenes: each root carries the context of its session type. The page's
// views come with the page templates; until then a page is its context, the leaderboard's columns
// and the Laps grid.
#pragma once

#include "pages/SessionPageContext.h"

namespace Korvane {

class SessionPageScenes {
public:
    // Registers (or replaces) the builders of "PracticeSessionPage", "QualifyingSessionPage" and
    // "RaceSessionPage".
    static void Register();
    // The context of the session page on screen; nullptr when none is.
    static SessionPageContext* Context();
};

} // namespace Korvane
