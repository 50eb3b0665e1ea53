/*
 * Passes hub keyframes and deltas to the processor and raises the processor's events as its own,
 * so data runs from hub to store to listeners. Nothing flows until AddListeners has been called,
 * and Reset and Dispose both undo it, so a new session must attach again. Hub errors are handled
 * here too, by a delayed reconnect or, for refused access, by stopping. Without a processor the
 * reads return neutral values.
 */
#include "feed/streaming/OmbrixService.h"

#include "engine/core/Log.h"
#include "engine/net/signalr/HubConnection.h"
#include "framework/Framework.h"

namespace StreamFeeds {

OmbrixService::~OmbrixService() {
    RemoveListeners();
}

engine::DateTime OmbrixService::Epoch() const {
    // Without a processor the epoch is the latest possible time and End the earliest, so the span
    // between them can't pass for a real one.
    return DataProcessor ? DataProcessor->Epoc() : engine::DateTime::MaxValue();
}

engine::DateTime OmbrixService::End() const {
    return DataProcessor ? DataProcessor->End() : engine::DateTime::MinValue();
}

bool OmbrixService::Seek(engine::DateTime utc, std::shared_ptr<OmbrixData2>& data) {
    std::shared_ptr<OmbrixData2> sought;
    // A failed seek keeps the earlier snapshot, and the caller receives that one with true. False
    // is returned only while no seek has given a snapshot yet.
    if (DataProcessor && DataProcessor->Seek(utc, sought)) _lastResult = std::move(sought);
    data = _lastResult;
    return data != nullptr;
}

void OmbrixService::AddListeners() {
    // Removing first makes repeated calls harmless: each handler stays registered once, and a
    // delta is not stored twice.
    RemoveListeners();
    if (SignalR) {
        SignalR->OnKeyframe.AddListener(this, &OmbrixService::HandleHubKeyframe);
        SignalR->OnDelta.AddListener(this, &OmbrixService::HandleHubDelta);
        SignalR->OnError.AddListener(this, &OmbrixService::HandleHubError);
    }
    if (DataProcessor) {
        DataProcessor->OnKeyframe.AddListener(this, &OmbrixService::HandleProcessorKeyframe);
        DataProcessor->OnDelta.AddListener(this, &OmbrixService::HandleProcessorDelta);
    }
}

void OmbrixService::RemoveListeners() {
    if (SignalR) {
        SignalR->OnKeyframe.RemoveListener(this, &OmbrixService::HandleHubKeyframe);
        SignalR->OnDelta.RemoveListener(this, &OmbrixService::HandleHubDelta);
        SignalR->OnError.RemoveListener(this, &OmbrixService::HandleHubError);
    }
    if (DataProcessor) {
        DataProcessor->OnKeyframe.RemoveListener(this, &OmbrixService::HandleProcessorKeyframe);
        DataProcessor->OnDelta.RemoveListener(this, &OmbrixService::HandleProcessorDelta);
    }
}

void OmbrixService::Connect(std::string url, std::string queryString, std::string token,
                            std::vector<std::string> channels) {
    // The hub client takes the channels before the token, the reverse of this method's order. The
    // delay of 0 asks for an immediate connection.
    if (SignalR)
        SignalR->Connect(std::move(url), std::move(queryString), std::move(channels), std::move(token), 0);
}

void OmbrixService::Reset() {
    // The order matters: with the handlers gone, an error raised while disconnecting can't reach
    // HandleHubError and schedule a reconnect. OnReset comes last, so its listeners find the store
    // already emptied.
    RemoveListeners();
    if (SignalR) SignalR->Disconnect();
    if (DataProcessor) DataProcessor->Reset();
    OnReset.Invoke();
}

void OmbrixService::Dispose(bool disposing) {
    Service::Dispose(disposing);
    // Detached before the disconnect for the same reason as in Reset, but no OnReset is raised
    // here.
    RemoveListeners();
    if (SignalR) SignalR->Disconnect();
    // Through the base: the processor overrides only the protected Dispose(bool).
    if (DataProcessor) static_cast<Framework::Service&>(*DataProcessor).Dispose();
}

engine::TimeSpan OmbrixService::GetStartTime() const {
    // The zero span makes a replay start at playback time 0, since StartFeedCommand clamps the
    // start less its preroll.
    return DataProcessor ? DataProcessor->GetStartTime() : engine::TimeSpan();
}

std::shared_ptr<FeedHandler::IFeedHandler<LapCount>> OmbrixService::SeekAllLaps() const {
    return DataProcessor ? DataProcessor->SeekAllLaps() : nullptr;
}

std::shared_ptr<FeedHandler::IFeedHandler<SessionStatus>>
OmbrixService::SeekAllSessionStatusMessages() const {
    return DataProcessor ? DataProcessor->SeekAllSessionStatusMessages() : nullptr;
}

std::shared_ptr<FeedHandler::IFeedHandler<SessionDataSeries>>
OmbrixService::SeekAllSessionDataSeries() const {
    return DataProcessor ? DataProcessor->SeekAllSessionDataSeries() : nullptr;
}

std::shared_ptr<FeedHandler::IFeedHandler<TrackStatus>> OmbrixService::SeekAllTrackStatus() const {
    return DataProcessor ? DataProcessor->SeekAllTrackStatus() : nullptr;
}

std::shared_ptr<FeedHandler::IWindow<DriverQualifyingPage>>
OmbrixService::SeekAllQualifyingWindow(engine::DateTime utc) const {
    return DataProcessor ? DataProcessor->SeekQualifyingWindow(utc) : nullptr;
}

void OmbrixService::HandleHubKeyframe(const boost::json::value& keyframe) {
    if (DataProcessor) DataProcessor->ProcessKeyframe(keyframe);
}

void OmbrixService::HandleHubDelta(const boost::json::value& delta, const std::string& channel,
                                   engine::DateTime timestamp) {
    if (DataProcessor) DataProcessor->ProcessDelta(delta, channel, timestamp);
}

void OmbrixService::HandleHubError(const std::string& message) {
    // Refused access is the one error that does not lead to a reconnect; the connection then stays
    // down until something else calls Connect or Reconnect.
    if (engine::net::signalr::IsAccessRefused(message)) {
        engine::Log::Error("[OmbrixService] hub error \"{0}\": not reconnecting", message);
        return;
    }
    engine::Log::Warning("[OmbrixService] hub error \"{0}\": reconnecting in {1} s", message,
                         RECONNECT_DELAY);
    // The listeners and the stored data are left in place, so the session goes on with what it
    // already holds when the connection returns.
    if (SignalR) SignalR->Reconnect(RECONNECT_DELAY);
}

} // namespace StreamFeeds
