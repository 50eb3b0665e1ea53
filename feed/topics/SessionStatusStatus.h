// The session status texts of the "SessionStatus" topic.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

enum class SessionStatusStatus : int32_t {
    Inactive = 0,
    Started = 1,
    Finished = 2,
    Aborted = 3,
    Finalised = 4,
    Ends = 5,
    Unknown = 6,
};
BOOST_DESCRIBE_ENUM(SessionStatusStatus, Inactive, Started, Finished, Aborted, Finalised, Ends, Unknown)

} // namespace StreamFeeds
