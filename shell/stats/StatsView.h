// Counts the frames drawn and the feed updates heard (keyframes and stored delta batches) and, every
// second from one second after it starts, reports both with a frame-rate estimate in a StatsMessage.
#pragma once

#include "feed/streaming/DeltaLoadedMessage.h"
#include "feed/streaming/KeyframeLoadedMessage.h"
#include "shell/stats/StatsModel.h"
#include "ui/component/UIComponent.h"

#include <memory>

namespace Korvane {

class StatsView : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_INJECT(StatsModel),
                      VELLOCH_HANDLERS(HandleKeyframeLoaded, HandleDeltaLoaded))

public:
    void End() override;
    void ResetCounters() { countFrame = countData = 0; }
    void IncrementCountData() { ++countData; }
    // RoundFps(1 / frame duration); 0 for a frame of no time.
    static float EstimateFps(double frameSeconds);
    // To the nearest integer, halves to the even one.
    static float RoundFps(double rate);

    std::shared_ptr<Korvane::StatsModel> StatsModel;

protected:
    void Start() override;
    void Update() override { ++countFrame; }

private:
    void HandleKeyframeLoaded(const StreamFeeds::KeyframeLoadedMessage&) { ++countData; }
    void HandleDeltaLoaded(const StreamFeeds::DeltaLoadedMessage&) { ++countData; }
    void Process();

    int countFrame = 0;
    int countData = 0;
};

} // namespace Korvane
