/*
 * Starts a page with three entry counts, one per qualifying part.
 */
#include "feed/topics/DriverQualifyingPage.h"

namespace StreamFeeds {

DriverQualifyingPage::DriverQualifyingPage()
    : NoEntries(NumberOfSessions) {}

} // namespace StreamFeeds
