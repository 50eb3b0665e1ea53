// Holds the current snapshot and announces a new one with CurrentDeltaChangedMessage; sends it again,
// forced, when asked with OmbrixRedispatchCurrentMessage (once there is one). Main thread only.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "feed/streaming/OmbrixRedispatchCurrentMessage.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"

#include <memory>

namespace StreamFeeds {

class OmbrixModel : public Framework::Model {
    VELLOCH_CONFIGURE(Model, VELLOCH_HANDLERS(HandleRedispatchCurrent))

public:
    const std::shared_ptr<OmbrixData2>& Current() const { return _current; }
    // Holds another snapshot object and sends CurrentDeltaChangedMessage before returning.
    void SetCurrent(std::shared_ptr<OmbrixData2> data);

private:
    void HandleRedispatchCurrent(const OmbrixRedispatchCurrentMessage& message);

    std::shared_ptr<OmbrixData2> _current;
};

} // namespace StreamFeeds
