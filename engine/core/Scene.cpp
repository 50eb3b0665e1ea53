/*
 * Implements scene lookup, creation and unloading on top of the lists that Runtime owns. Unload
 * destroys the root objects, takes the scene out of the list, picks a new active scene if needed
 * and hands the old one to Runtime to be freed later.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/detail/Runtime.h"

#include <algorithm>

namespace engine {

Scene& Scene::Active() {
    return Runtime::ActiveScene();
}

void Scene::SetActive(Scene& scene) {
    if (&scene != &Runtime::SurvivorScene() && scene.isLoaded_) Runtime::SetActiveScene(&scene);
}

std::vector<Scene*> Scene::Loaded() {
    // Called for its side effect: it creates a scene if none is active.
    Runtime::ActiveScene();
    std::vector<Scene*> loaded;
    for (auto& scene : Runtime::Scenes())
        loaded.push_back(scene.get());
    loaded.push_back(&Runtime::SurvivorScene());
    return loaded;
}

Scene& Scene::DontDestroyOnLoadScene() {
    return Runtime::SurvivorScene();
}

Scene& Scene::CreateEmpty(std::string name) {
    return Runtime::NewScene(std::move(name));
}

void Scene::Unload(Scene& scene) {
    if (&scene == &Runtime::SurvivorScene() || !scene.isLoaded_) return;
    {
        Runtime::Busy busy;
        // Copied as Refs, because destroying a root erases it from roots_ and its callbacks may
        // destroy others.
        std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
        for (auto& root : roots)
            Object::DestroyImmediate(root.Get());
    }
    scene.isLoaded_ = false;
    auto& scenes = Runtime::Scenes();
    auto found = std::find_if(scenes.begin(), scenes.end(), [&](auto& each) { return each.get() == &scene; });
    if (found == scenes.end()) return;
    std::unique_ptr<Scene> owned = std::move(*found);
    scenes.erase(found);
    // With no scene left the pointer becomes null, and the next Active() call creates a new scene.
    if (Runtime::ActiveScenePointer() == &scene)
        Runtime::SetActiveScene(scenes.empty() ? nullptr : scenes.front().get());
    Runtime::RetireScene(std::move(owned));
}

Scene::BuildTarget::BuildTarget(Scene& scene)
    : previous_(Runtime::BuildTarget()) {
    Runtime::BuildTarget() = &scene;
}

Scene::BuildTarget::~BuildTarget() {
    Runtime::BuildTarget() = previous_;
}

} // namespace engine
