#pragma once
// The states of the session clock.

#include <cstdint>

namespace Korvane {

enum class PlayState : std::int32_t {
    Unknown = 0,
    Stopped = 1,
    Buffering = 2,
    Playing = 3,
    Paused = 4,
    Scrubbing = 5,
};

} // namespace Korvane
