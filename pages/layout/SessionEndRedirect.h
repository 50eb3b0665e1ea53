// When a race page opens on its insights navigator: when it starts after the session ended and no page
// of this launch has redirected yet. Asking uses up the launch's redirect whatever the answer, so only
// the first race page to start may jump.
#pragma once

#include "model/SessionModel.h"
#include "pages/layout/PageConfigs.h"

#include <vector>

namespace Korvane {

class SessionEndRedirect {
public:
    // The index of the first insights navigator to open on, or -1 to stay.
    static int Target(SessionModel& session, bool hasOrientationConfig,
                      const std::vector<NavigatorViewConfigPtr>& navigators);
};

} // namespace Korvane
