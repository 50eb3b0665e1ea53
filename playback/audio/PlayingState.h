#pragma once
// The play state of an audio item (a team-radio clip, a commentary stream).

#include <cstdint>

namespace Korvane::Audio {

enum class PlayingState : std::int32_t { Stopped = 0, Playing = 1, Paused = 2, Loading = 3 };

} // namespace Korvane::Audio
