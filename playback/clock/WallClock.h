// The device's local wall clock as the session clock reads it; tests put a clock of their own in place.
#pragma once

#include "engine/core/DateTime.h"

#include <functional>

namespace Korvane {

class WallClock {
public:
    static engine::DateTime Now() { return source_ ? source_() : engine::DateTime::Now(); }
    // An empty source restores the device's clock.
    static void SetSource(std::function<engine::DateTime()> source) { source_ = std::move(source); }

private:
    static inline std::function<engine::DateTime()> source_;
};

} // namespace Korvane
