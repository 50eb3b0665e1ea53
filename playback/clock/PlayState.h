#pragma once
// The states of the session clock.

#include <cstdint>
#include <string_view>

namespace Korvane {

enum class PlayState : std::int32_t {
    Unknown = 0,
    Stopped = 1,
    Buffering = 2,
    Playing = 3,
    Paused = 4,
    Scrubbing = 5,
};

// The state's name ("Playing"); empty for a value outside the enumeration.
constexpr std::string_view ToString(PlayState state) {
    constexpr std::string_view names[] = {"Unknown", "Stopped", "Buffering", "Playing", "Paused", "Scrubbing"};
    const auto index = static_cast<std::int32_t>(state);
    return index >= 0 && index < 6 ? names[index] : std::string_view();
}

} // namespace Korvane
