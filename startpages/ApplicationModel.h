// The application as a sequence of scenes. Nothing maps it; the shell's screens hold one and call the
// controller's hooks.
#pragma once

#include "engine/core/Event.h"
#include "framework/models/AbstractModel.h"

namespace Korvane {

enum class Scene { Main = 0, Home = 1, Loading = 2, Error = 3 };

class ApplicationModel : public Quillory::Common::Model::AbstractModel {
public:
    ApplicationModel() { _instance = this; }
    ~ApplicationModel() override {
        if (_instance == this) _instance = nullptr;
    }
    ApplicationModel(const ApplicationModel&) = delete;
    ApplicationModel& operator=(const ApplicationModel&) = delete;

    // The most recently constructed model (none once it is gone).
    static ApplicationModel* Instance() { return _instance; }

    Scene CurrentScene() const { return _currentScene; }
    // Stores the scene and announces it, also when it is unchanged.
    void SetCurrentScene(Scene scene) {
        _currentScene = scene;
        OnCurrentSceneChanged.Invoke(scene);
    }
    void DispatchOnCurrentSceneChanged() { OnCurrentSceneChanged.Invoke(_currentScene); }

    engine::Event<Scene> OnCurrentSceneChanged;

private:
    static inline ApplicationModel* _instance = nullptr;
    Scene _currentScene = Scene::Main;
};

} // namespace Korvane
