#include "pages/SessionPageScenes.h"

#include "display/DisplayAssetTypes.h"
#include "display/grid/DataGridView.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "pages/LeaderboardColumns.h"
#include "ui/builder/Built.h"

namespace Korvane {

namespace {

engine::Ref<SessionPageContext> pageContext;

// The page's content until the navigators and tabs come: the leaderboard grid filling the screen.
void AddContent(engine::GameObject& root) {
    auto& canvas = engine::GameObject::Create("Canvas", &root);
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;
    Quillory::Sprigo::UI::Builder::Built(canvas)
        .Child("Leaderboard", Quillory::Sprigo::UI::Builder::Anchor::Fill)
        .Add<Display::DataGridView>();
}

template <class C> void RegisterPage(const char* name) {
    engine::SceneManager::RegisterScene(name, [name](engine::Scene&) {
        auto& root = engine::GameObject::Create(name);
        pageContext = engine::Ref<SessionPageContext>(&root.AddComponent<C>());
        root.AddComponent<LeaderboardColumns>();
        AddContent(root);
    });
}

} // namespace

void SessionPageScenes::Register() {
    Display::RegisterDisplayAssetTypes();
    RegisterPage<PracticeSessionPageContext>("PracticeSessionPage");
    RegisterPage<QualifyingSessionPageContext>("QualifyingSessionPage");
    RegisterPage<RaceSessionPageContext>("RaceSessionPage");
}

SessionPageContext* SessionPageScenes::Context() {
    return pageContext.Get();
}

} // namespace Korvane
