/*
 * Starts a negotiation, bounds it in time and ends it once. Execute checks the request and the
 * addresses, then starts two routines: Connection, which takes the live or the replay road, and
 * Watchdog, which fails the negotiation when its deadline passes. The roads, the watchdog and the
 * application-state listener all finish through End, where the ended_ flag lets the first caller
 * win. The listeningTo flags record which listeners are attached, so that cleanup removes just
 * those.
 */
#include "feed/negotiation/NegotiateConnectionCommand.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Uri.h"
#include "engine/net/UrlText.h"
#include "feed/handler/FeedHandlerFactory.h"
#include "feed/negotiation/NegotiateConnectionCommandRequest.h"
#include "feed/negotiation/StatusFiles.h"
#include "feed/signalr/ProgressDataConnectionMessage.h"
#include "feed/topics/SessionInfoExtensions.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"

#include <filesystem>

namespace StreamFeeds {

using Messaging::SendUsing;

NegotiateConnectionCommand::~NegotiateConnectionCommand() {
    // Destroyed without an end (its context went away): no listener may outlive it.
    if (listeningToState_ && ApplicationStateModel)
        ApplicationStateModel->StateChanged.RemoveListener(this,
                                                           &NegotiateConnectionCommand::HandleStateChanged);
    if (listeningToStore_ && OmbrixService)
        OmbrixService->OnKeyframe.RemoveListener(this, &NegotiateConnectionCommand::HandleStoredKeyframe);
    // End leaves the hub listeners in place: the step that added them removes them after its wait,
    // and a step stopped during that wait leaves them to this destructor.
    if (listeningToHub_ && OmbrixService && OmbrixService->SignalR) {
        OmbrixService->SignalR->OnKeyframe.RemoveListener(
            this, &NegotiateConnectionCommand::HandleSessionInfoKeyframe);
        OmbrixService->SignalR->OnError.RemoveListener(this, &NegotiateConnectionCommand::HandleAttemptError);
    }
}

void NegotiateConnectionCommand::Execute() {
    auto request = std::dynamic_pointer_cast<NegotiateConnectionCommandRequest>(Payload());
    // These are required; ApplicationStateModel and SessionModel may be null and are tested where
    // they are used.
    if (!request || !request->ShellSessionInfo || !OmbrixService || !DataProcessor) return End(false);
    if (ApplicationStateModel) {
        ApplicationStateModel->StateChanged.AddListener(this,
                                                        &NegotiateConnectionCommand::HandleStateChanged);
        listeningToState_ = true;
    }
    config = request->ShellSessionInfo;
    OmbrixService->Reset();
    // Checked before either routine starts, so that a faulty address fails at once with its own
    // reason instead of using up retries or the time limit.
    if (const auto fault = AddressFault()) {
        engine::Log::Error("[{0}] {1}", ToString(), *fault);
        return End(false, *fault);
    }
    // Must precede the watchdog: deadline_ starts at 0, which the clock may already have passed.
    ExtendBound();
    connectionRoutine = StartRoutine(Connection());
    // No handle is kept, because the watchdog returns by itself once ended_ is set.
    StartRoutine(Watchdog());
}

std::optional<std::string> NegotiateConnectionCommand::AddressFault() const {
    const auto emptyPort = [](const std::string& what, const std::string& address) -> std::optional<std::string> {
        if (!engine::net::HasEmptyPort(address)) return std::nullopt;
        return engine::Format("The {0} address {1} has an empty port", what, engine::net::RedactUrl(address));
    };
    // A replay does not take the live road, so its hub address is not checked.
    if (config->IsLive) {
        if (auto fault = emptyPort("hub", config->SignalRUrl)) return fault;
    }
    if (auto fault = emptyPort("content", config->CdnBaseUrl)) return fault;
    // A replay of a local folder that is not there: no file in it can be read.
    const auto uri = engine::Uri::TryCreate(config->CdnBaseUrl);
    // With an error code is_directory answers false instead of throwing, so a folder that cannot
    // be examined counts as missing.
    std::error_code error;
    if (!config->IsLive && uri && uri->IsFile() && !std::filesystem::is_directory(uri->LocalPath(), error))
        return engine::Format("The session folder {0} does not exist", uri->LocalPath());
    return std::nullopt;
}

void NegotiateConnectionCommand::WaitFor(std::string peer) {
    waitingFor_ = std::move(peer);
}

void NegotiateConnectionCommand::ExtendBound() {
    // Counted from now, not from the start: the bound limits the time since the last call, so a
    // long download that keeps calling this does not time out.
    deadline_ = engine::Time::time() + Negotiation::NEGOTIATION_TIMEOUT_SECONDS;
}

engine::Routine NegotiateConnectionCommand::Watchdog() {
    // Wakes on either condition; ended_ is tested first afterwards, so a negotiation that has
    // finished is not reported as timed out.
    co_await engine::WaitUntil([this] { return ended_ || engine::Time::time() > deadline_; });
    if (ended_) co_return;
    End(false, engine::Format("no answer from {0} within {1} s", waitingFor_.empty() ? "the servers" : waitingFor_,
                              Negotiation::NEGOTIATION_TIMEOUT_SECONDS));
}

engine::Routine NegotiateConnectionCommand::Connection() {
    if (config->IsLive) {
        co_await LiveRoad();
    } else {
        co_await ReplayRoad({.folderFromDescription = true, .keyframeFiles = false});
    }
    // Every road ends the negotiation itself; this only guards against a road that forgot to.
    if (!ended_) End(false);
}

void NegotiateConnectionCommand::HandleStateChanged(Korvane::ApplicationState state) {
    if (state == Korvane::ApplicationState::Started || state == Korvane::ApplicationState::Paused) return;
    End(false, "Connection cancelled.");
}

void NegotiateConnectionCommand::End(bool success, std::optional<std::string> message) {
    if (ended_) return;
    // Set before the cleanup and the report, so that a call to End caused by either returns at
    // once.
    ended_ = true;
    if (listeningToState_ && ApplicationStateModel)
        ApplicationStateModel->StateChanged.RemoveListener(this,
                                                           &NegotiateConnectionCommand::HandleStateChanged);
    listeningToState_ = false;
    if (listeningToStore_ && OmbrixService)
        OmbrixService->OnKeyframe.RemoveListener(this, &NegotiateConnectionCommand::HandleStoredKeyframe);
    listeningToStore_ = false;
    // Stops the steps too; a step that ended the negotiation itself stops at its next wait.
    if (connectionRoutine) StopRoutine(connectionRoutine);
    // Reported last, when the state and store listeners are detached and the connection routine
    // has been told to stop.
    if (success) return Result();
    if (message) {
        engine::Log::Warning("[{0}] negotiation failed: {1}", ToString(), *message);
        return Failure(*message);
    }
    Failure();
}

void NegotiateConnectionCommand::SendProgressMessage(const std::string& text, float progress,
                                                     std::int32_t totalDownloadSize, bool debugLog) {
    if (debugLog) engine::Log::Info("{0} {1} {2}", text, progress, totalDownloadSize);
    SendUsing(ProgressDataConnectionMessage::InstanceOf()
                  ->SetTotalDownloadSize(totalDownloadSize)
                  ->SetProgress(progress)
                  ->SetMessage(text),
              Dispatcher);
}

void NegotiateConnectionCommand::FillSessionModel(const std::shared_ptr<SessionInfo>& info) {
    if (!SessionModel) return;
    SessionModel->SetSessionInfo(info);
    std::string name;
    // The official name wins, the plain name stands in when it is empty, and without a meeting the
    // name is empty.
    if (info->Meeting)
        name = !info->Meeting->OfficialName.empty() ? info->Meeting->OfficialName : info->Meeting->Name;
    SessionModel->SetOfficialName(name);
    SessionModel->SetSessionType(SessionInfoExtensions::GetSessionType(info.get()));
}

// On false the negotiation has already ended, so the caller just returns.
bool NegotiateConnectionCommand::BuildFeedHandlers(const std::string& type) {
    try {
        DataProcessor->BuildFeedHandlers(type);
        return true;
    } catch (const std::exception&) {
        engine::Log::Error("[{0}] The session type \"{1}\" has no topic table; the session cannot be loaded",
                           ToString(), type);
        End(false, "Unknown session type");
        return false;
    }
}

} // namespace StreamFeeds
