// The development panel with rates: every second it shows the data messages (keyframes and deltas)
// and the frames of the last second and the frame rate of the last frame, then counts again; its
// buttons send the error flow's test errors.
#pragma once

#include "engine/core/Routine.h"
#include "feed/streaming/DeltaLoadedMessage.h"
#include "feed/streaming/KeyframeLoadedMessage.h"
#include "playback/debug/DebugPlaybackPanel.h"

namespace engine {
class Text;
}

namespace Korvane::Debug {

class TempPlaybackView : public DebugPlaybackPanel {
    VELLOCH_CONFIGURE(DebugPlaybackPanel, VELLOCH_HANDLERS(HandleKeyframeLoaded, HandleDeltaLoaded))

public:
    engine::Ref<engine::Text> DataLabel;
    engine::Ref<engine::Text> FramesLabel;
    engine::Ref<engine::Text> DrawTimeLabel;

    void SimulateFatalError();
    void SimulateRecoverableErrorSuccess();
    void SimulateRecoverableErrorFailure();

    void HandleKeyframeLoaded(const StreamFeeds::KeyframeLoadedMessage&) { ++dataCount; }
    void HandleDeltaLoaded(const StreamFeeds::DeltaLoadedMessage&) { ++dataCount; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ShowRates();
    void SendRecoverableError(std::string titleKey, std::string messageKey, bool recovers);

    int frameCount = 0;
    int dataCount = 0;
};

} // namespace Korvane::Debug
