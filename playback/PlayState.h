// States of the playback clock.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvane {

enum class PlayState : int32_t {
    Unknown = 0,
    Stopped = 1,
    Buffering = 2,
    Playing = 3,
    Paused = 4,
    Scrubbing = 5
};
BOOST_DESCRIBE_ENUM(PlayState, Unknown, Stopped, Buffering, Playing, Paused, Scrubbing)

} // namespace Korvane
