// Scenes by name, each built by a registered builder, loaded in single mode: the new scene replaces every
// loaded scene but the one holding the surviving (DontDestroyOnLoad) objects.
//
// Loads happen in the scene-activation phase of a frame (of the next frame when asked between frames):
// the old scenes' objects are destroyed first, then the builder runs into the new scene and its
// components wake after the builder returns, in the order they were added (so contexts the builder
// creates first initialise before the components beneath them). An asynchronous load reports 0.9 from
// the first activation phase after it was asked and, while allowSceneActivation is false, holds there;
// once allowed it activates in the next activation phase and is done (progress 1) when the new scene is
// active and the old ones are gone. Loads run one at a time in the order asked. Main thread only.
#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string sceneName)
        : sceneName_(std::move(sceneName)) {}
    const std::string& sceneName() const { return sceneName_; }
    // While false, the load holds at progress 0.9.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    // Registers (or replaces) the builder of a scene name.
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static void ClearRegistry();

    static Scene& GetActiveScene() { return Scene::Active(); }
    static int sceneCount();

    // Single-mode load in this frame's activation phase. Unknown names log an error and load nothing.
    static void LoadScene(std::string_view name);
    // nullptr (and an error line) for an unknown name.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
};

} // namespace engine
