// Holds the current snapshot and announces a new one with CurrentDeltaChangedMessage. Main thread only.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/mvc/Model.h"

#include <memory>

namespace StreamFeeds {

class OmbrixModel : public Quillory::Velloch::Framework::Model {
public:
    const std::shared_ptr<OmbrixData2>& Current() const { return _current; }
    // Holds another snapshot object and sends CurrentDeltaChangedMessage before returning.
    void SetCurrent(std::shared_ptr<OmbrixData2> data);

private:
    std::shared_ptr<OmbrixData2> _current;
};

} // namespace StreamFeeds
