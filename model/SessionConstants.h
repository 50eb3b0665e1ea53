#pragma once

namespace Korvane {

struct SessionConstants {
    // Seconds left below which a timed session's progress shows in danger.
    static constexpr int DANGER_TIME = 120;
};

} // namespace Korvane
