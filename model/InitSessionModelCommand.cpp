/*
 * Copies the launch description into the session model and then sends a feed request whose answer
 * ends the command. Execute fills the model and clears the playback history first, so the new
 * session's data is in place before the feed is asked to start. InitFeedResult and InitFeedFault
 * are the two ways back from that request.
 */
#include "model/InitSessionModelCommand.h"

#include "framework/Framework.h"
#include "framework/commands/ICommandExtensions.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/clock/SessionUtil.h"
#include "shell/common/ErrorMessages.h"
#include "shell/common/InitFeedCommandRequest.h"

namespace Korvane {

using namespace Commands;
using Messaging::SendUsing;

std::shared_ptr<InitSessionModelCommandRequest> InitSessionModelCommand::Request() const {
    // Null when the payload is absent or of another type; Execute treats both as a failure.
    return std::dynamic_pointer_cast<InitSessionModelCommandRequest>(Payload());
}

void InitSessionModelCommand::Execute() {
    auto request = Request();
    // Checked before the first setter, so a failed precondition leaves the session model
    // untouched.
    if (!request || !request->ShellSessionInfo || !SessionModel) return Failure();
    const auto& description = request->ShellSessionInfo;
    SessionModel->SetShellSessionInfo(description);
    SessionModel->SetIsLive(description->IsLive);
    SessionModel->SetAllowManualRedirect(true);
    SessionModel->SetCountryName(description->CircuitName)
        .SetOfficialName(description->OfficialName)
        .SetYearImageUrl(description->YearImageUrl);
    SessionModel->InitializePageDataAvailable();
    SessionUtil::Forget(PlaybackModel.get());

    auto feed = StreamFeeds::InitFeedCommandRequest::InstanceOf()->SetSessionInfo(description);
    feed->SetResponder(Callback([this](const CommandResponsePtr& response) { InitFeedResult(response); }),
                       Callback([this](const CommandResponsePtr& response) { InitFeedFault(response); }),
                       GetProgress(1, 1));
    SendUsing(feed, Dispatcher);
}

void InitSessionModelCommand::InitFeedResult(const CommandResponsePtr& response) {
    // Arriving here is not yet success: a null response, or one that does not report success,
    // still fails the command.
    if (response && response->Success()) return Result();
    Failure();
}

void InitSessionModelCommand::InitFeedFault(const CommandResponsePtr&) {
    // Read before Failure ends the command.
    const bool shuttingDown = ApplicationStateModel && ApplicationStateModel->IsShuttingDown();
    // Copied to a local because the message is sent after Failure, when the command's own members
    // should no longer be relied on.
    auto dispatcher = Dispatcher;
    Failure();
    if (!shuttingDown) SendUsing(FatalErrorMessage::InstanceOf(), dispatcher);
}

} // namespace Korvane
