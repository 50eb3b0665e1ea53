/*
 * Negotiates the connection, chooses the first instant to show and seeks the store to it, each
 * step running from the answer to the one before. The negotiation's progress is passed on as the
 * command's own, while the seek reports none.
 */
#include "feed/start/StartFeedCommand.h"

#include "engine/core/TimeSpan.h"
#include "feed/negotiation/NegotiateConnectionCommandRequest.h"
#include "feed/start/StartFeedCommandRequest.h"
#include "feed/streaming/UpdateCurrentDeltaCommandRequest.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"

#include <algorithm>

namespace StreamFeeds {

using Messaging::SendUsing;

void StartFeedCommand::Execute() {
    auto request = std::dynamic_pointer_cast<StartFeedCommandRequest>(Payload());
    if (!request || !request->SessionInfo) return Failure();
    auto negotiate =
        NegotiateConnectionCommandRequest::InstanceOf()->SetShellSessionInfo(request->SessionInfo);
    negotiate->SetResponder(Callback([this](const ResponsePtr& response) { NegotiationResult(response); }),
                            Callback([this](const ResponsePtr&) { Failure(); }),
                            Callback([this](float progress) { InvokeProgress(progress); }));
    SendUsing(negotiate, Dispatcher);
}

void StartFeedCommand::NegotiationResult(const ResponsePtr& response) {
    if (!response || !response->Success()) return Failure();
    if (!PlaybackModel) return Failure();
    engine::DateTime utc = PlaybackModel->GetFirstDeltaTime();
    // A live session seeks to the first delta time itself and its clock is left alone here. A
    // missing session model is treated as a replay.
    if (!SessionModel || !SessionModel->IsLive()) {
        const double start = Service ? Service->GetStartTime().TotalSeconds() : 0;
        // Clamped so that the clock never starts below 0: a start time of 3600 s gives 3590, one
        // of 4 s gives 0. The same offset moves both the clock and the sought instant, which keeps
        // them in step.
        const double t = std::max(0.0, start - REPLAY_SESSION_PREROLL);
        PlaybackModel->SetCurrentTime(t);
        utc = utc + engine::TimeSpan::FromSeconds(t);
    }
    auto seek = UpdateCurrentDeltaCommandRequest::InstanceOf()->SetUTC(utc);
    seek->SetResponder(Callback([this](const ResponsePtr& answer) { SeekResult(answer); }),
                       Callback([this](const ResponsePtr&) { Failure(); }));
    SendUsing(seek, Dispatcher);
}

void StartFeedCommand::SeekResult(const ResponsePtr& response) {
    // The answer must also hold a snapshot; a successful response with a null one still fails the
    // command.
    const auto* data = ResponseData<std::shared_ptr<OmbrixData2>>(response);
    if (response && response->Success() && data && *data) return Result();
    Failure();
}

} // namespace StreamFeeds
