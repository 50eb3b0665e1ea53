// The session types, named as the session information's Type text.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

enum class SessionType : int32_t { None = 0, Practice = 1, Qualifying = 2, Race = 3 };
BOOST_DESCRIBE_ENUM(SessionType, None, Practice, Qualifying, Race)

} // namespace StreamFeeds
