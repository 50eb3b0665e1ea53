// The session status of the "SessionStatus" topic as an enumeration.
#pragma once

#include "feed/topics/SessionStatus.h"
#include "feed/topics/SessionStatusStatus.h"

namespace StreamFeeds {

class SessionStatusExtensions {
public:
    // Unknown for no or an empty Status; else the member of that name, ignoring case. A name that is
    // no member is logged and gives Unknown.
    static SessionStatusStatus GetStatus(const SessionStatus* status);
};

} // namespace StreamFeeds
