// A prototype object tree described by a builder function; Instantiate builds a fresh copy whose
// components wake after the whole tree exists (with the fields the builder set). Main thread only.
#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder)
        : name_(std::move(name))
        , builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

    // A new tree whose root is a child of parent, or a root of the active (or building) scene.
    GameObject& Instantiate(GameObject* parent = nullptr) const;

private:
    std::string name_;
    Builder builder_;
};

} // namespace engine
