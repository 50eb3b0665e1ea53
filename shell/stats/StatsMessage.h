// A second's report of the statistics view: frames drawn, feed updates heard, the estimated frame rate.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class StatsMessage : public Messaging::MessageOf<StatsMessage> {
public:
    auto SetCountFrame(int value) { return Set(CountFrame, value); }
    auto SetCountData(int value) { return Set(CountData, value); }
    auto SetEstimateFps(float value) { return Set(EstimateFps, value); }

    int CountFrame = 0;
    int CountData = 0;
    float EstimateFps = 0;
};

} // namespace Korvane
