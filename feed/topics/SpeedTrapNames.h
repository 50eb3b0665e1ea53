// The speed traps; a member's name is the trap's key in the timing topics' speed maps.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

enum class SpeedTrapNames : int32_t { I1 = 0, I2 = 1, FL = 2, ST = 3 };
BOOST_DESCRIBE_ENUM(SpeedTrapNames, I1, I2, FL, ST)

} // namespace StreamFeeds
