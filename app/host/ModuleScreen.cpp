/*
 * Opens the display, connects its close button and the back key to the shell, and reports loading
 * progress to a start-up screen in each frame's LateUpdate. The close handler and the back key
 * source are set globally, so the destructor clears both.
 */
#include "app/host/ModuleScreen.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/StartupScreen.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Display.h"
#include "framework/Framework.h"
#include "framework/components/AbstractView.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"
#include "shell/loading/LoadingViewModel.h"
#include "shell/state/ApplicationStateMessages.h"

namespace app {

namespace {

// Before the root context exists there is nothing to dispatch the close message through, so the
// application is quit directly.
void RequestClose() {
    if (auto* context = Korvane::ShellScenes::Context()) {
        context->Dispatch(Korvane::ApplicationCloseCommandMessage::InstanceOf());
        return;
    }
    engine::Application::Quit();
}

} // namespace

ModuleScreen::ModuleScreen(bool window, int width, int height)
    : display_(engine::Display::Open({.headless = !window, .width = width, .height = height})) {
    engine::Display::SetCloseHandler(RequestClose);
    // Escape (the device back button) reaches the views' GoBack.
    Common::View::AbstractView::SetBackKeySource(engine::Input::backKeyReleased);
    engine::GameObject::Create("EventSystem")
        .AddComponent<engine::EventSystem>()
        .gameObject()
        .DontDestroyOnLoad();
    auto& startup = engine::StartupScreen::Create("Live Timing", engine::Application::version());
    startup.gameObject().DontDestroyOnLoad();
    startup_ = engine::Ref<engine::StartupScreen>(&startup);
    follow_ = engine::PlayerLoop::AddHook(engine::FramePhase::LateUpdate, [this] { Follow(); });
}

ModuleScreen::~ModuleScreen() {
    engine::Display::SetCloseHandler(nullptr);
    Common::View::AbstractView::SetBackKeySource(nullptr);
}

bool ModuleScreen::SaveScreenshot(const std::string& path) {
    // Draws first, so that the picture shows the present state and not the last frame drawn.
    display_->RenderFrame();
    return display_->SaveScreenshot(path);
}

void ModuleScreen::Follow() {
    if (!startup_) return;
    auto* context = Korvane::ShellScenes::Context();
    auto loading = context ? context->Get<Korvane::LoadingViewModel>() : nullptr;
    const float progress = loading ? loading->AssetProgress() : 0;
    // Only changes are reported. shown_ starts at -1, which no real progress equals, so the first
    // frame reports even a progress of 0.
    if (progress == shown_) return;
    shown_ = progress;
    startup_->Report(progress, progress < 1 ? "Starting" : "Ready");
}

} // namespace app
