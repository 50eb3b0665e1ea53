// Session type and UTC dates of the session information.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/SessionType.h"

namespace StreamFeeds {

class SessionInfoExtensions {
public:
    // The SessionType named by Type, ignoring case; None when it names none.
    static SessionType GetSessionType(const SessionInfo* info);
    // StartDate - GmtOffset; the minimum date-time without a StartDate.
    static engine::DateTime StartDateUtc(const SessionInfo* info);
    // EndDate - GmtOffset; the current UTC time without an EndDate.
    static engine::DateTime EndDateUtc(const SessionInfo* info);
};

} // namespace StreamFeeds
