// What the rest of the module needs of the feed service: its events, the session's time span, the
// seeks of the store and its processor. Controllers inject this, not the service with its hub client.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <memory>

namespace StreamFeeds {

class OmbrixData2;
class OmbrixDataProcessor2;

class IOmbrixService {
public:
    virtual ~IOmbrixService() = default;

    engine::Event<> OnKeyframe; // main thread
    engine::Event<> OnDelta;    // live: the incoming-data thread; replay: the main thread
    engine::Event<> OnReset;    // main thread

    // The instant playback time 0 stands for; DateTime::MaxValue() without a processor.
    virtual engine::DateTime Epoch() const = 0;
    // The newest stored frame; DateTime::MinValue() without a processor.
    virtual engine::DateTime End() const = 0;
    // Moves the store to utc; data is the last snapshot a seek gave. False when there is none.
    virtual bool Seek(engine::DateTime utc, std::shared_ptr<OmbrixData2>& data) = 0;
    bool Seek(std::shared_ptr<OmbrixData2>& data) { return Seek(Epoch(), data); }
    virtual const std::shared_ptr<OmbrixData2>& LastResult() const = 0;
    // The session's store and its reads; none before the service is configured.
    virtual std::shared_ptr<OmbrixDataProcessor2> Processor() const = 0;

    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
};

} // namespace StreamFeeds
