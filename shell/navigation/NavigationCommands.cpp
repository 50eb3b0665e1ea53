/*
 * Moves the application between pages and scenes through a chain of commands. A session type is
 * turned into a page type, that into a page, the page into its template and the template into a
 * scene to load. Each step sends a request for the next through the Dispatcher and answers its own
 * caller only when the responder it attached is called, so a failure further down travels back up.
 * Missing payloads, models or pages fail at once.
 */
#include "shell/navigation/NavigationCommands.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "feed/topics/EnumHelpers.h"
#include "feed/topics/SessionInfoExtensions.h"
#include "framework/Framework.h"
#include "framework/commands/ICommandExtensions.h"
#include "framework/messages/IMessageExtensions.h"
#include "framework/utils/StringExtensions.h"

namespace Korvane {

using namespace Commands;
using Messaging::SendUsing;
using Quillory::Common::Extensions::StringExtensions;

void LoadSceneCommand::Execute() {
    auto request = std::dynamic_pointer_cast<LoadSceneCommandRequest>(Payload());
    // A scene name wins over a scene reference, and only the named load uses the fade duration. A
    // request with neither fails.
    if (request && !request->SceneName.empty()) {
        StartRoutine(Load(request->SceneName, request->FadeDuration));
    } else if (request && request->SceneReference) {
        StartRoutine(LoadReference(request->SceneReference->SceneName));
    } else {
        Failure();
    }
}

engine::Routine LoadSceneCommand::Load(std::string sceneName, float fadeDuration) {
    engine::Log::Info("[{0}] Load() sceneName={1} fadeTime={2}", ToString(), sceneName, fadeDuration);
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
    auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) {
        Failure();
        co_return;
    }
    // Holds the loaded scene back until the first fade is over; the old scene stays active
    // meanwhile.
    operation->allowSceneActivation = false;
    // Waits for 0.9 rather than for completion, which cannot come while activation is held back.
    while (operation->progress() < 0.9f)
        co_await engine::NextFrame();
    co_await Fade(fadeDuration);
    operation->allowSceneActivation = true;
    // Waits until the new scene is active before the second fade and the answer.
    co_await operation;
    co_await Fade(fadeDuration);
    Result();
}

engine::Routine LoadSceneCommand::LoadReference(std::string sceneName) {
    // The plain variant: the scene activates as soon as it is loaded, without fades or a changed
    // loading priority.
    auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) {
        Failure();
        co_return;
    }
    co_await operation;
    Result();
}

// No overlay is mapped at the root: a fade lasts one frame and changes nothing.
engine::Routine LoadSceneCommand::Fade(float) {
    co_await engine::NextFrame();
}

void LoadPageCommand::Execute() {
    auto request = std::dynamic_pointer_cast<LoadPageCommandRequest>(Payload());
    // A missing request, page or model fails before the page model is touched.
    if (!request || !request->Page || !PageModel || !templatesDataModel) return Failure();
    engine::Log::Info("Preloader {0}", "PageVO");
    auto found = templatesDataModel->GetTemplateById(request->Page->Template);
    // Page, template and section change together, so no section of the previous page carries over.
    // This happens before the template check: for an unknown template the command fails with the
    // new page current and CurrentTemplate null.
    PageModel->CurrentPage = request->Page;
    PageModel->CurrentTemplate = found;
    PageModel->CurrentSection = nullptr;
    if (!found) return Failure();
    InvokeProgress(1.0f);
    engine::Log::Info("loading scene {0}", found->Scene.SceneName);
    // Sets a reference and no name, so LoadSceneCommand takes its LoadReference branch.
    auto load = LoadSceneCommandRequest::InstanceOf()->SetSceneReference(found->Scene);
    // The page counts as loaded only when the scene load answers.
    load->SetResponder(Callback([this](const CommandResponsePtr&) { Result(); }),
                       Callback([this](const CommandResponsePtr&) { Failure(); }));
    SendUsing(load, Dispatcher);
}

void GoToPageTypeCommand::Execute() {
    auto request = std::dynamic_pointer_cast<GoToPageTypeCommandRequest>(Payload());
    if (!request) return Failure();
    // A missing PagesDataModel is treated like a page type without a page: a warning and a
    // failure.
    auto page = PagesDataModel ? PagesDataModel->GetPageByType(request->Page) : nullptr;
    if (!page) {
        engine::Log::Warning("No page for {0}", StreamFeeds::EnumHelpers<PageType>::Convert(request->Page));
        return Failure();
    }
    auto load = LoadPageCommandRequest::InstanceOf()->SetPage(page);
    // An answer on the result side is not taken as success by itself: the response must exist and
    // report Success(), or the command fails.
    load->SetResponder(Callback([this](const CommandResponsePtr& response) {
                           if (response && response->Success()) return Result();
                           engine::Log::Error("[{0}] LoadPageResult() failure", ToString());
                           Failure();
                       }),
                       Callback([this](const CommandResponsePtr&) {
                           engine::Log::Error("[{0}] LoadPageFault()", ToString());
                           Failure();
                       }),
                       GetProgress(1, 1));
    SendUsing(load, Dispatcher);
}

void GoToFirstPageCommand::Execute() {
    // Checked before FirstPage() is asked for, so an empty page list fails here.
    if (!PagesDataModel || !PagesDataModel->HasPages()) return Failure();
    // The page is already known, so this skips the lookup by type and requests the page load
    // directly.
    auto load = LoadPageCommandRequest::InstanceOf()->SetPage(PagesDataModel->FirstPage());
    load->SetResponder(
        Callback([this](const CommandResponsePtr& response) {
            if (response && response->Success()) return Result();
            Failure();
        }),
        Callback([this](const CommandResponsePtr&) {
            engine::Log::Error(
                "{0}", StringExtensions::Tint(engine::Format("[{0}] LoadPageFault()", ToString()), "red"));
            Failure();
        }));
    SendUsing(load, Dispatcher);
}

void GoToNextPageCommand::Execute() {
    // Not built yet: it logs and stays, answering neither way.
    engine::Log::Info("{0}", StringExtensions::Tint(engine::Format("[{0}] Execute()", ToString()), "blue"));
}

void GoToCurrentSessionPageCommand::Execute() {
    // The session info is handed on as a raw pointer below, so a session without it fails first.
    if (!SessionModel || !SessionModel->SessionInfo()) return Failure();
    PageType page = PageType::UnknownPage;
    switch (StreamFeeds::SessionInfoExtensions::GetSessionType(SessionModel->SessionInfo().get())) {
    case StreamFeeds::SessionType::Practice:
        page = PageType::PracticeSessionPage;
        break;
    case StreamFeeds::SessionType::Qualifying:
        page = PageType::QualifyingSessionPage;
        break;
    case StreamFeeds::SessionType::Race:
        page = PageType::RaceSessionPage;
        break;
    default:
        // Session types other than these three have no page here; they fail before a request is
        // made, so UnknownPage is never sent.
        return Failure();
    }
    // Leaves finding the page to GoToPageTypeCommand: a Race session asks for RaceSessionPage and
    // fails there if no such page exists.
    auto request = GoToPageTypeCommandRequest::InstanceOf()->SetPage(page);
    request->SetResponder(Callback([this](const CommandResponsePtr& response) {
                              if (response && response->Success()) return Result();
                              Failure();
                          }),
                          Callback([this](const CommandResponsePtr&) { Failure(); }), GetProgress(1, 1));
    SendUsing(request, Dispatcher);
}

} // namespace Korvane
