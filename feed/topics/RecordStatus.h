// Whether a value is a personal or an overall best.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

enum class RecordStatus : int32_t { None = 0, PersonalBest = 1, OverallBest = 2 };
BOOST_DESCRIBE_ENUM(RecordStatus, None, PersonalBest, OverallBest)

} // namespace StreamFeeds
