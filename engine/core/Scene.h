// A loaded scene: a name and its ordered root objects. Scenes are made and unloaded by the
// SceneManager (engine/scene); one extra scene holds the objects that survive single-mode loads.
// A Scene reference stays valid until the scene is unloaded. Main thread only.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return isLoaded_; }
    std::span<GameObject* const> GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

    // The active scene. New root objects join it, or the scene being built while a builder runs.
    static Scene& Active();
    static void SetActive(Scene& scene);
    // The loaded scenes in load order, the surviving objects' scene last.
    static std::vector<Scene*> Loaded();
    static Scene& DontDestroyOnLoadScene();

    // For the scene manager: make an empty loaded scene; destroy a scene's objects at once and drop it.
    static Scene& CreateEmpty(std::string name);
    static void Unload(Scene& scene);
    // While alive, new root objects join this scene; nests.
    class BuildTarget {
    public:
        explicit BuildTarget(Scene& scene);
        ~BuildTarget();
        BuildTarget(const BuildTarget&) = delete;
        BuildTarget& operator=(const BuildTarget&) = delete;

    private:
        Scene* previous_;
    };

    Scene(std::string name, int handle)
        : name_(std::move(name))
        , handle_(handle) {}

private:
    friend class Runtime;
    friend class GameObject;

    std::string name_;
    int handle_;
    bool isLoaded_ = true;
    std::vector<GameObject*> roots_;
};

} // namespace engine
