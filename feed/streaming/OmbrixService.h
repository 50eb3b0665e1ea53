// The feed service: joins the hub client to the session's store. Keyframes and deltas from the hub
// go into the processor, every hub error reconnects 5 s later with every topic subscribed so far,
// and the processor's events are raised again as the service's own. A singleton of the application
// context; main thread, except OnDelta of a live session (the incoming-data thread).
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/signalr/SignalRService2.h"
#include "feed/streaming/IOmbrixService.h"
#include "framework/Framework.h"
#include "framework/mvc/Service.h"

#include <memory>
#include <string>
#include <vector>

namespace StreamFeeds {

class OmbrixService : public Framework::Service, public IOmbrixService {
    VELLOCH_CONFIGURE(Service, VELLOCH_INJECT(SignalR, DataProcessor))

public:
    static constexpr float RECONNECT_DELAY = 5;

    ~OmbrixService() override;

    engine::DateTime Epoch() const override;
    engine::DateTime End() const override;
    bool Seek(engine::DateTime utc, std::shared_ptr<OmbrixData2>& data) override;
    using IOmbrixService::Seek;
    const std::shared_ptr<OmbrixData2>& LastResult() const override { return _lastResult; }
    std::shared_ptr<OmbrixDataProcessor2> Processor() const override { return DataProcessor; }

    // Listens to the hub client and the processor until the next Reset or Dispose.
    void AddListeners() override;
    void RemoveListeners() override;

    // The hub client connects at once with these topics.
    void Connect(std::string url, std::string queryString, std::string token,
                 std::vector<std::string> channels);
    // Detaches, disconnects the hub client, empties the store, then raises OnReset.
    void Reset();
    using Service::Dispose;

    engine::TimeSpan GetStartTime() const;
    std::shared_ptr<FeedHandler::IFeedHandler<LapCount>> SeekAllLaps() const;
    std::shared_ptr<FeedHandler::IFeedHandler<SessionStatus>> SeekAllSessionStatusMessages() const;
    std::shared_ptr<FeedHandler::IFeedHandler<SessionDataSeries>> SeekAllSessionDataSeries() const;
    std::shared_ptr<FeedHandler::IFeedHandler<TrackStatus>> SeekAllTrackStatus() const;
    std::shared_ptr<FeedHandler::IWindow<DriverQualifyingPage>>
    SeekAllQualifyingWindow(engine::DateTime utc) const;

    std::shared_ptr<SignalRService2> SignalR;
    std::shared_ptr<OmbrixDataProcessor2> DataProcessor;

protected:
    void Dispose(bool disposing) override;

private:
    void HandleHubKeyframe(const boost::json::value& keyframe);
    void HandleHubDelta(const boost::json::value& delta, const std::string& channel,
                        engine::DateTime timestamp);
    void HandleHubError(const std::string& message);
    void HandleProcessorKeyframe() { OnKeyframe.Invoke(); }
    void HandleProcessorDelta() { OnDelta.Invoke(); }

    std::shared_ptr<OmbrixData2> _lastResult;
};

} // namespace StreamFeeds
