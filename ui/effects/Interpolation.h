// The per-component blend of two positions or scales that moving and scaling effects step through.
#pragma once

#include "engine/core/Vector.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Effects {

constexpr engine::Vector3 Interpolate(engine::Vector3 a, engine::Vector3 b, float progress) {
    return {a.x + (b.x - a.x) * progress, a.y + (b.y - a.y) * progress, a.z + (b.z - a.z) * progress};
}

constexpr engine::Vector3 Sum(engine::Vector3 a, engine::Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr engine::Vector3 Difference(engine::Vector3 to, engine::Vector3 from) {
    return {to.x - from.x, to.y - from.y, to.z - from.z};
}

// The linear progress of a timed run at `now`: 0 before its start, 1 from its end (and for no duration).
constexpr float RunProgress(double now, double start, float duration) {
    return duration > 0 ? static_cast<float>(std::clamp((now - start) / duration, 0.0, 1.0)) : 1.0f;
}

} // namespace Quillory::Sprigo::UI::Effects
