/*
 * Keeps scene builders by name and a queue of requested loads, both in one static State. Enqueue
 * only records a request; ProcessLoads, hooked into the frame's activation phase, takes requests
 * from the front and has Activate swap the scenes and run the builder.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"

#include <deque>
#include <map>

namespace engine {

namespace {

// An asynchronous load whose progress the manager sets.
class ManagedLoad : public SceneLoadOperation {
public:
    using SceneLoadOperation::SceneLoadOperation;
    void Loaded() { SetProgress(0.9f); }
    void Done() { Complete(); }
};

struct State {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::deque<std::shared_ptr<ManagedLoad>> queue;
    PlayerLoop::Hook activation;
    PlayerLoop::Hook shutdown;
};

State& Manager() {
    static State state;
    return state;
}

void Activate(const std::string& name, const SceneManager::Builder& builder) {
    Scene& next = Scene::CreateEmpty(name);
    std::vector<Scene*> old;
    for (Scene* scene : Scene::Loaded()) {
        // The old scenes are gathered first, so the unloading below walks its own list rather than
        // Scene::Loaded().
        if (scene != &next && scene != &Scene::DontDestroyOnLoadScene()) old.push_back(scene);
    }
    Scene::SetActive(next);
    for (Scene* scene : old)
        Scene::Unload(*scene);
    // Locals are destroyed in reverse order, so the build target ends before this scope does, also
    // when the builder throws.
    ConstructionScope wakeAfterBuild;
    Scene::BuildTarget target(next);
    try {
        builder(next);
    } catch (const std::exception& e) {
        // The new scene stays active with whatever was built before the exception, and the load
        // still completes.
        Log::Error("Scene '{0}' builder failed: {1}", name, e.what());
    }
}

void ProcessLoads() {
    auto& state = Manager();
    // The count is taken up front, so loads requested by a builder during this phase wait for the
    // next one.
    const std::size_t asked = state.queue.size();
    for (std::size_t i = 0; i < asked && !state.queue.empty(); ++i) {
        auto load = state.queue.front();
        load->Loaded();
        // A held load stays at the front and also holds back those queued behind it.
        if (!load->allowSceneActivation) break;
        state.queue.pop_front();
        auto found = state.builders.find(load->sceneName());
        // The registry may have been cleared since the request; then no scene changes, but the
        // load is still reported done.
        if (found != state.builders.end()) {
            // A copy, so the builder can replace or clear its own registry entry while it runs.
            auto builder = found->second;
            Activate(load->sceneName(), builder);
        }
        load->Done();
    }
}

std::shared_ptr<ManagedLoad> Enqueue(std::string_view name) {
    auto& state = Manager();
    if (!state.builders.contains(name)) {
        Log::Error("Scene '{0}' couldn't be loaded because no builder is registered for it", name);
        return nullptr;
    }
    // The hooks are added with the first accepted request, not at startup.
    if (!state.activation) {
        state.activation = PlayerLoop::AddHook(FramePhase::SceneActivation, ProcessLoads);
        state.shutdown = PlayerLoop::AddShutdownHook([] { Manager().queue.clear(); });
    }
    auto load = std::make_shared<ManagedLoad>(std::string(name));
    state.queue.push_back(load);
    return load;
}

} // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    Manager().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return Manager().builders.contains(name);
}

void SceneManager::ClearRegistry() {
    Manager().builders.clear();
}

int SceneManager::sceneCount() {
    // Leaves the DontDestroyOnLoad scene out of the count.
    return static_cast<int>(Scene::Loaded().size()) - 1;
}

void SceneManager::LoadScene(std::string_view name) {
    Enqueue(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Enqueue(name);
}

} // namespace engine
