/*
 * Chains its requests through the dispatcher, each sent from the success callback of the one
 * before: the scene load if needed, the feed start, then the session page. Every failure on the
 * way ends the command with Failure, and Result is reached only once the page request has
 * succeeded.
 */
#include "feed/start/InitFeedCommand.h"

#include "engine/scene/SceneManager.h"
#include "feed/start/StartFeedCommandRequest.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/InitFeedCommandRequest.h"
#include "shell/common/NavigationRequests.h"

namespace StreamFeeds {

using Messaging::SendUsing;

void InitFeedCommand::Execute() {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene == "Application" || scene == "Loading") return StartFeed();
    auto load = Korvane::LoadSceneCommandRequest::InstanceOf()->SetSceneName("Loading")->SetFadeDuration(0);
    // StartFeed waits for this answer, so the feed does not start while the scene is still being
    // loaded.
    load->SetResponder(Callback([this](const ResponsePtr&) { StartFeed(); }),
                       Callback([this](const ResponsePtr& response) { Fail(response); }));
    SendUsing(load, Dispatcher);
}

void InitFeedCommand::StartFeed() {
    // The payload is checked only here, so with another scene active a request without session
    // info fails after the scene load, not before it.
    auto request = std::dynamic_pointer_cast<InitFeedCommandRequest>(Payload());
    if (!request || !request->SessionInfo) return Failure();
    auto start = StartFeedCommandRequest::InstanceOf()->SetSessionInfo(request->SessionInfo);
    // Progress counts the feed start as step 1 of 2 and the page as step 2; the scene load reports
    // none.
    start->SetResponder(Callback([this](const ResponsePtr& response) { StartFeedResult(response); }),
                        Callback([this](const ResponsePtr& response) { Fail(response); }),
                        GetProgress(1, totalSteps));
    SendUsing(start, Dispatcher);
}

void InitFeedCommand::StartFeedResult(const ResponsePtr& response) {
    if (!response || !response->Success()) return Failure();
    auto page = Korvane::GoToCurrentSessionPageCommandRequest::InstanceOf();
    page->SetResponder(Callback([this](const ResponsePtr& answer) { PageResult(answer); }),
                       Callback([this](const ResponsePtr& answer) { Fail(answer); }),
                       GetProgress(2, totalSteps));
    SendUsing(page, Dispatcher);
}

void InitFeedCommand::PageResult(const ResponsePtr& response) {
    if (response && response->Success()) return Result();
    Failure();
}

} // namespace StreamFeeds
