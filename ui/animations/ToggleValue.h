// The blend a toggle's value in 0..1 drives: clamped, linear between the off and the on end, and
// colours rounded back to bytes (halves to even).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"

namespace Korvane::Common::UI::Components::Animations {

constexpr float BlendToggle(float off, float on, float t) {
    return off + engine::Mathf::Clamp01(t) * (on - off);
}

inline engine::Color32 BlendToggle(engine::Color32 off, engine::Color32 on, float t) {
    return engine::Color32(engine::Color::Lerp(off, on, t));
}

} // namespace Korvane::Common::UI::Components::Animations
