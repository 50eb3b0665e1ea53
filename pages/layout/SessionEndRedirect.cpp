/*
 * Looks for the first Insights navigator, but only for a session that has ended, may still
 * redirect and has an orientation configuration.
 */
#include "pages/layout/SessionEndRedirect.h"

namespace Korvane {

int SessionEndRedirect::Target(SessionModel& session, bool hasOrientationConfig,
                               const std::vector<NavigatorViewConfigPtr>& navigators) {
    int target = -1;
    if (session.Status() == SessionStatusStatus::Ends && session.AllowManualRedirect() && hasOrientationConfig) {
        for (std::size_t i = 0; i < navigators.size(); ++i) {
            if (navigators[i] && navigators[i]->PageType == AnalyticsPageType::Insights) {
                target = static_cast<int>(i);
                break;
            }
        }
    }
    // Must follow the check above, which reads this flag; cleared first, the result would be -1
    // every time.
    session.SetAllowManualRedirect(false);
    return target;
}

} // namespace Korvane
