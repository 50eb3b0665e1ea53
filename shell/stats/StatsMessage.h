// A second's report of the statistics view: frames drawn, feed updates heard, the estimated frame rate.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class StatsMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<StatsMessage> InstanceOf() { return std::make_shared<StatsMessage>(); }
    std::shared_ptr<StatsMessage> SetCountFrame(int value) {
        CountFrame = value;
        return SharedFrom(this);
    }
    std::shared_ptr<StatsMessage> SetCountData(int value) {
        CountData = value;
        return SharedFrom(this);
    }
    std::shared_ptr<StatsMessage> SetEstimateFps(float value) {
        EstimateFps = value;
        return SharedFrom(this);
    }

    int CountFrame = 0;
    int CountData = 0;
    float EstimateFps = 0;
};

} // namespace Korvane
