// The development panel with a smoothed frame rate: each frame the shown rate moves a tenth of the
// way to the last frame's rate (rounded down).
#pragma once

#include "playback/debug/DebugPlaybackPanel.h"

namespace engine {
class Text;
}

namespace Korvane::Debug {

class TempPlaybackView2 : public DebugPlaybackPanel {
    VELLOCH_CONFIGURE(DebugPlaybackPanel)

public:
    engine::Ref<engine::Text> FPS;

    float SmoothedFps() const { return fps; }

protected:
    void Update() override;

private:
    float fps = 0;
};

} // namespace Korvane::Debug
