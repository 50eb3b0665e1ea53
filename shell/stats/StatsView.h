// Counts the frames drawn and the feed updates heard (keyframes and stored delta batches) and, every
// second from one second after it starts, reports both with a frame-rate estimate in a StatsMessage.
#pragma once

#include "feed/streaming/DeltaLoadedMessage.h"
#include "feed/streaming/KeyframeLoadedMessage.h"
#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/messages/MessageDispatcher.h"
#include "shell/stats/StatsModel.h"

#include <memory>

namespace Korvane {

class StatsView : public Quillory::Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Quillory::Common::Behaviour::ManagedBehaviour, VELLOCH_INJECT(StatsModel, Dispatcher),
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
    Quillory::Velloch::Framework::Messaging::MessageDispatcher Dispatcher;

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
