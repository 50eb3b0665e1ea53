#include "pages/SessionPageScenes.h"

#include "display/DisplayAssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "pages/LeaderboardColumns.h"

namespace Korvane {

namespace {

engine::Ref<SessionPageContext> pageContext;

template <class C> void RegisterPage(const char* name) {
    engine::SceneManager::RegisterScene(name, [name](engine::Scene&) {
        auto& root = engine::GameObject::Create(name);
        pageContext = engine::Ref<SessionPageContext>(&root.AddComponent<C>());
        root.AddComponent<LeaderboardColumns>();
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
