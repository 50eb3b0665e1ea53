// State of the "SessionStatus" topic. Readers go through SessionStatusExtensions::GetStatus.
#pragma once

#include "feed/topics/SessionStatusStatus.h"

#include <boost/describe/class.hpp>
#include <string>

namespace StreamFeeds {

class SessionStatus {
public:
    // The status as the session-data topic carries it: the same members as the status texts.
    using StatusEnum = SessionStatusStatus;

    std::string Status; // Inactive, Started, Finished, Aborted, Finalised or Ends

    BOOST_DESCRIBE_CLASS(SessionStatus, (), (Status), (), ())
};

} // namespace StreamFeeds
