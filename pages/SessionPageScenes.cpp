#include "pages/SessionPageScenes.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Korvane {

namespace {

engine::Ref<SessionPageContext> pageContext;

template <class C> void RegisterPage(const char* name) {
    engine::SceneManager::RegisterScene(name, [name](engine::Scene&) {
        pageContext = engine::Ref<SessionPageContext>(&engine::GameObject::Create(name).AddComponent<C>());
    });
}

} // namespace

void SessionPageScenes::Register() {
    RegisterPage<PracticeSessionPageContext>("PracticeSessionPage");
    RegisterPage<QualifyingSessionPageContext>("QualifyingSessionPage");
    RegisterPage<RaceSessionPageContext>("RaceSessionPage");
}

SessionPageContext* SessionPageScenes::Context() {
    return pageContext.Get();
}

} // namespace Korvane
