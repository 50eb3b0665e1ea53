// A named scene object: active flags, a parent and ordered children, and its components.
// Objects belong to a scene; roots are ordered within their scene. Main thread only.
//
// Activation: an object is active in hierarchy when it and every ancestor are active. Components
// wake (Awake, then OnEnable when enabled) the first time their object is active in hierarchy,
// except inside a ConstructionScope, which defers waking until the outermost scope closes.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    // A new active object: a child of parent, or a root of the scene being built (while a scene
    // builder runs) or else of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // The first object active in hierarchy with that name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);

    std::string TypeName() const override { return "engine.GameObject"; }

    // A label that rules outside the object read ("Untagged" unless set), e.g. touch capture.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy. SetParent(nullptr) makes the object a root of its scene; a parent in another
    // scene moves the object (and its children) into that scene.
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent);
    std::span<GameObject* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    GameObject* previousSibling() const;
    GameObject& root();
    bool IsChildOf(const GameObject& ancestor) const;

    Scene& scene() const { return *scene_; }
    // Moves the object's root into the scene that survives single-mode scene loads.
    void DontDestroyOnLoad();

    // Components. Lookups return disabled components too; "inactive" refers to objects.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    std::span<Component* const> components() const { return components_; }
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth first, this object first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors nearest first.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Walks this object and its descendants depth first, parents before children.
    template <class Visit> void ForEachInHierarchy(bool includeInactive, Visit&& visit);

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;
    GameObject() = default;

    Component& Attach(std::unique_ptr<Component> component);

    std::vector<GameObject*> children_;
    std::vector<Component*> components_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

// While one is alive, components added to objects wake only when the outermost scope closes, in the
// order they were added (a scene builder's or a prefab's objects wake after all of them exist, with
// the fields the builder set).
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T> T* GameObject::GetComponent() const {
    for (Component* component : components_) {
        if (auto* typed = dynamic_cast<T*>(component)) return typed;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    return found;
}

template <class Visit> void GameObject::ForEachInHierarchy(bool includeInactive, Visit&& visit) {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->ForEachInHierarchy(includeInactive, visit);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->ForEachInHierarchy(includeInactive, [&found](GameObject& object) {
        auto own = object.GetComponents<T>();
        found.insert(found.end(), own.begin(), own.end());
    });
    return found;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!includeInactive && !object->activeInHierarchy_) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace engine
