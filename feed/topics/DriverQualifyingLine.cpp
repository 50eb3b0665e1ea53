/*
 * Gives a new qualifying line one empty Stat and one empty best lap for each of the three parts,
 * so no slot starts null.
 */
#include "feed/topics/DriverQualifyingLine.h"

#include "feed/topics/DriverQualifyingPage.h"

namespace StreamFeeds {

DriverQualifyingLine::DriverQualifyingLine()
    : Stats(DriverQualifyingPage::NumberOfSessions)
    , BestLapTimes(DriverQualifyingPage::NumberOfSessions) {
    for (auto& stat : Stats)
        stat = std::make_shared<Stat>();
    for (auto& best : BestLapTimes)
        best = std::make_shared<DriverLineBest>();
}

} // namespace StreamFeeds
