// The loading screen's one progress line: the start-up fills it from 0.3 to 0.5 and the session's
// connection and download from 0.5 to 1, and each quarter it reaches is reported once.
#pragma once

#include <cmath>
#include <optional>

namespace Korvane {

class LoadingProgress {
public:
    static float FromStartUp(float progress) { return 0.3f + 0.2f * progress; }
    static float FromData(float progress) { return 0.5f + 0.5f * progress; }

    // The quarter (0.25, 0.5, 0.75, 1) the progress newly reaches; none when it reaches no new one.
    std::optional<float> Reached(float progress) {
        const float quarter = std::floor(progress * 4) * 0.25f;
        if (!(quarter > reported_)) return std::nullopt;
        reported_ = quarter;
        return quarter;
    }

private:
    float reported_ = 0;
};

} // namespace Korvane
