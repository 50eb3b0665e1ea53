// The per-component blend of two positions or scales that moving and scaling effects step through.
#pragma once

#include "engine/core/Vector.h"

namespace Quillory::Sprigo::UI::Effects {

constexpr engine::Vector3 Interpolate(engine::Vector3 a, engine::Vector3 b, float progress) {
    return {a.x + (b.x - a.x) * progress, a.y + (b.y - a.y) * progress, a.z + (b.z - a.z) * progress};
}

} // namespace Quillory::Sprigo::UI::Effects
