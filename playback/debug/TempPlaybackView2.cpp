/*
 * Runs the base panel's update, then blends the last frame's rate into the running value.
 */
#include "playback/debug/TempPlaybackView2.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Korvane::Debug {

void TempPlaybackView2::Update() {
    DebugPlaybackPanel::Update();
    auto* label = FPS.Get();
    const float delta = engine::Time::deltaTime();
    // A frame with no elapsed time would divide by zero.
    if (!label || delta <= 0) return;
    fps = std::floor(fps + (1 / delta - fps) * 0.1f);
    label->SetText(engine::Format("{0} FPS", static_cast<int>(fps)));
}

} // namespace Korvane::Debug
