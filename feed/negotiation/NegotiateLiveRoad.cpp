// The live road of the negotiation: streaming status, session information over the hub, then the
// subscription to every topic of the session type.
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "feed/handler/FeedHandlerFactory.h"
#include "feed/negotiation/ContentUrls.h"
#include "feed/negotiation/NegotiateConnectionCommand.h"
#include "feed/negotiation/StatusFiles.h"
#include "feed/topics/EnumHelpers.h"

namespace StreamFeeds {

using namespace Negotiation;
using Status = StreamingStatus::StatusEnum;

// A step may end the negotiation itself, for example on a refusal, so ended_ is tested before its
// result is read. A result that is still empty while ended_ is false means that the step used up
// its tries.
engine::Routine NegotiateConnectionCommand::LiveRoad() {
    co_await LoadStreamingStatus();
    if (ended_) co_return;
    if (!streamingStatus) co_return End(false, "Unable to load StreamingStatus");
    if (streamingStatus->Status == Status::Offline) {
        // Only the session model is told here; config->IsLive keeps its value.
        if (SessionModel) SessionModel->SetIsLive(false);
        co_await ReplayRoad({.folderFromDescription = false, .keyframeFiles = true});
        co_return;
    }
    co_await LoadSessionInfoFromHub();
    if (ended_) co_return;
    if (!loadedSessionInfo) co_return End(false, "Unable to load SessionInfo from SignalR");
    // The path comes from the server, so it is checked against the content base before anything
    // uses it.
    const auto folder = ConcatenateSessionFolder(config->CdnBaseUrl, loadedSessionInfo->Path);
    if (!folder) co_return End(false, "Unable to load SessionInfo from SignalR");
    // From here on Path holds the full address. It is replaced before FillSessionModel hands the
    // same object to the session model, and must not be concatenated a second time.
    loadedSessionInfo->Path = *folder;
    FillSessionModel(loadedSessionInfo);
    // The topic stores have to be built before the subscription brings data for them.
    if (!BuildFeedHandlers(loadedSessionInfo->Type)) co_return;
    co_await SubscribeToAllTopics();
}

engine::Routine NegotiateConnectionCommand::LoadStreamingStatus() {
    WaitFor("the content server");
    SendProgressMessage("checking streaming status", 0, 0);
    // A failed request, an unreadable file and an unknown status each use up one try. After the
    // last one streamingStatus stays empty, and LiveRoad reports the failure.
    for (int tries = 0; !streamingStatus && tries < RETRY_LOAD_STREAMING_STATUS; ++tries) {
        SendProgressMessage("Load streaming status", 0, 0);
        co_await engine::NextFrame();
        // Built anew for each try, so that a retry draws a new number and is not answered with a
        // cached copy of the previous reply.
        const std::string address = CacheBusted(config->CdnBaseUrl, FILENAME_STREAMING_STATUS);
        engine::Log::Info("Loading streaming status from " + address + "...");
        auto request = StatusFileRequest(address);
        co_await engine::net::HttpClient::Instance().Send(request);
        // The watchdog or a change of application state may have ended the negotiation during the
        // request.
        if (ended_) co_return;
        if (!request->Succeeded()) {
            engine::Log::Error(
                "[{0}] LoadStreamingStatus() Error while downloading StreamingStatus from CDN. Error: {1}",
                ToString(), RequestError(*request));
            // Asking again would not lift a refusal, so the remaining tries are dropped.
            if (IsRefusal(*request)) co_return End(false, "access refused");
            continue;
        }
        streamingStatus = ReadStatusFile<StreamingStatus>(request->ResponseBody(), address);
        if (!streamingStatus) {
            engine::Log::Error("[{0}] LoadStreamingStatus() Error while downloading StreamingStatus from "
                               "CDN. Error: Empty result",
                               ToString());
            continue;
        }
        engine::Log::Info("[{0}] LoadStreamingStatus() status={1}", ToString(),
                          EnumHelpers<Status>::Convert(streamingStatus->Status));
        // A status the stream does not name is no status: read again, then fail like an unreadable one.
        if (streamingStatus->Status == Status::Unknown) streamingStatus.reset();
    }
}

engine::Routine NegotiateConnectionCommand::LoadSessionInfoFromHub() {
    WaitFor("the streaming hub");
    SendProgressMessage("Downloading session info from live...", 0, 0);
    // LiveRoad sends every status except Offline here, but only Available may go on to the hub.
    if (!streamingStatus || streamingStatus->Status != Status::Available || !OmbrixService->SignalR) {
        engine::Log::Error(
            "[{0}] LoadSessionInfo() Trying to load session info when streaming status is null or "
            "unavailable.",
            ToString());
        co_return End(false, "Unable to load SessionInfo from SignalR");
    }
    auto& hub = *OmbrixService->SignalR;
    for (int attempts = 0; !loadedSessionInfo && attempts < RETRY_LOAD_SESSION_INFO_SIGNALR; ++attempts) {
        SendProgressMessage("Connecting to SignalR...", 0.1f, 0);
        if (SessionModel) SessionModel->SetSessionInfo(nullptr);
        attemptError_.reset();
        // Attached before Connect, so that a quick answer or error is not missed.
        hub.OnKeyframe.AddListener(this, &NegotiateConnectionCommand::HandleSessionInfoKeyframe);
        hub.OnError.AddListener(this, &NegotiateConnectionCommand::HandleAttemptError);
        listeningToHub_ = true;
        // Only this topic is asked for: the session type it carries decides which others to
        // subscribe to.
        OmbrixService->Connect(config->SignalRUrl, config->SignalRQS, config->JwtToken, {"SessionInfo"});
        // The wait has no limit of its own; a silent hub is ended by the watchdog, not by another
        // attempt.
        co_await engine::WaitUntil([this] { return ended_ || attemptError_ || loadedSessionInfo; });
        // Removed after each attempt, since the next one adds them again.
        hub.OnKeyframe.RemoveListener(this, &NegotiateConnectionCommand::HandleSessionInfoKeyframe);
        hub.OnError.RemoveListener(this, &NegotiateConnectionCommand::HandleAttemptError);
        listeningToHub_ = false;
        if (ended_) co_return;
        if (attemptError_) {
            engine::Log::Warning("[{0}] LoadSessionInfo() attempt {1}: {2}", ToString(), attempts + 1,
                                 *attemptError_);
            OmbrixService->Reset();
            // A refusal stays a refusal: no further attempt.
            if (engine::net::signalr::IsAccessRefused(*attemptError_)) co_return End(false, "access refused");
        }
    }
}

// Leaves either loadedSessionInfo or attemptError_ set, so that the wait in LoadSessionInfoFromHub
// wakes. A keyframe that is no object, lacks "SessionInfo" or cannot be converted costs one
// attempt.
void NegotiateConnectionCommand::HandleSessionInfoKeyframe(const boost::json::value& keyframe) {
    if (const auto* object = keyframe.if_object(); object && object->contains("SessionInfo")) {
        try {
            loadedSessionInfo =
                std::make_shared<SessionInfo>(engine::json::FromJson<SessionInfo>(object->at("SessionInfo")));
        } catch (const std::exception&) {
            attemptError_ = "failed to process sessionInfo";
        }
    }
    if (!loadedSessionInfo && !attemptError_) attemptError_ = "failed to parse sessionInfo";
}

// Only stores the message; the waiting step decides whether it means a refusal or another try.
void NegotiateConnectionCommand::HandleAttemptError(const std::string& message) {
    attemptError_ = message;
}

engine::Routine NegotiateConnectionCommand::SubscribeToAllTopics() {
    WaitFor("the streaming hub");
    SendProgressMessage("connecting to live", 0, 0);
    co_await engine::NextFrame();
    if (ended_) co_return;
    std::vector<std::string> channels;
    for (const auto& mapping : FeedHandler::FeedHandlerFactory::GetFeedTypes(loadedSessionInfo->Type))
        channels.push_back(mapping.Name);
    // Attached before the subscription starts, so that the first stored keyframe is not missed.
    OmbrixService->OnKeyframe.AddListener(this, &NegotiateConnectionCommand::HandleStoredKeyframe);
    listeningToStore_ = true;
    OmbrixService->AddListeners();
    // The subscription runs on the hub client's own runner: it outlives a cancelled negotiation, and the
    // hub client's generation counter keeps it from touching a later connection.
    auto& hub = *OmbrixService->SignalR;
    if (hub.Runner) {
        hub.Runner->RunThread(hub.Subscribe(std::move(channels)));
    } else {
        co_await hub.Subscribe(std::move(channels));
    }
    // A failed subscription reconnects 5 s later through the feed service; the keyframe ends this, a
    // refusal or the bound in time fail it.
    attemptError_.reset();
    hub.OnError.AddListener(this, &NegotiateConnectionCommand::HandleAttemptError);
    listeningToHub_ = true;
    // Success does not pass through here: HandleStoredKeyframe calls End, which sets ended_ and
    // stops this routine. Errors other than a refusal leave the wait running.
    co_await engine::WaitUntil([this] {
        return ended_ || (attemptError_ && engine::net::signalr::IsAccessRefused(*attemptError_));
    });
    hub.OnError.RemoveListener(this, &NegotiateConnectionCommand::HandleAttemptError);
    listeningToHub_ = false;
    // With ended_ still false, only a refusal can have finished the wait.
    if (!ended_) End(false, "access refused");
}

// The first keyframe the store reports completes the negotiation; End removes this listener, and a
// repeated call would return at its ended_ test.
void NegotiateConnectionCommand::HandleStoredKeyframe() {
    End(true);
}

} // namespace StreamFeeds
