/*
 * Builds and rearranges the tree of scene objects and attaches components to them. Each object
 * sits in one ordered list, its parent's children or its scene's roots, and the sibling methods
 * pick that list by whether there is a parent. Moves take the object out of its old list first,
 * then append it to the new one, and only then refresh active state and notify components.
 * Ownership, waking and scene moves are handed to Runtime.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/Runtime.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Collects Refs to the whole subtree, inactive objects included, before notifying anything, so a
// handler that destroys components or reshapes the tree cannot upset the walk. Each Ref is checked
// again just before its call.
void NotifyParentChanged(GameObject& object) {
    std::vector<Ref<Component>> components;
    object.ForEachInHierarchy(true, [&](GameObject& each) {
        for (Component* component : each.components())
            components.emplace_back(*component);
    });
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component && component->isActiveAndEnabled()) Runtime::NotifyParentChanged(*component);
    }
}

} // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent && parent->destroyed()) parent = nullptr;
    auto& object = static_cast<GameObject&>(Runtime::Adopt(std::unique_ptr<GameObject>(new GameObject())));
    object.SetNameInternal(std::move(name));
    if (parent) {
        object.scene_ = parent->scene_;
        object.parent_ = parent;
        parent->children_.push_back(&object);
        // A new object has its own flag on, so its effective state is simply the parent's.
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        object.scene_ = &Runtime::CreationScene();
        object.scene_->roots_.push_back(&object);
    }
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : Scene::Loaded()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            GameObject* found = nullptr;
            root->ForEachInHierarchy(false, [&](GameObject& each) {
                // The walk cannot stop early, so the !found test keeps the first match in
                // depth-first order.
                if (!found && each.name() == name) found = &each;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed()) return;
    activeSelf_ = active;
    Runtime::UpdateActiveInHierarchy(*this);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || destroyed()) return;
    if (parent && (parent == this || parent->IsChildOf(*this) || parent->destroyed())) {
        Log::Error("[{0}] SetParent: cannot move an object under itself or a destroyed object", *this);
        return;
    }
    Runtime::Busy busy;
    Runtime::DetachFromContainer(*this);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        if (parent->scene_ != scene_) Runtime::MoveToScene(*this, *parent->scene_);
    } else {
        // scene_ is unchanged here, so the object becomes the last root of the scene it was
        // already in.
        scene_->roots_.push_back(this);
    }
    Runtime::UpdateActiveInHierarchy(*this);
    // Refreshing the active state can run component code, so destruction is tested again.
    if (!destroyed()) NotifyParentChanged(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto found = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(found - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The object is in its own list, so last is at least 0 and the clamp range is valid.
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (current == target) return;
    // target is the final position, counted after removal: moving A to 2 in A, B, C leaves B, C,
    // then gives B, C, A.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

GameObject* GameObject::previousSibling() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int index = GetSiblingIndex();
    return index > 0 ? siblings[static_cast<std::size_t>(index - 1)] : nullptr;
}

GameObject& GameObject::root() {
    GameObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return *top;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* up = parent_; up; up = up->parent_) {
        if (up == &ancestor) return true;
    }
    return false;
}

void GameObject::DontDestroyOnLoad() {
    GameObject& top = root();
    Scene& survivors = Scene::DontDestroyOnLoadScene();
    if (top.scene_ == &survivors || top.destroyed()) return;
    Runtime::DetachFromContainer(top);
    survivors.roots_.push_back(&top);
    Runtime::MoveToScene(top, survivors);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.gameObject_ = this;
    Runtime::Adopt(std::move(component));
    components_.push_back(&attached);
    if (destroyed()) {
        Object::DestroyImmediate(attached);
    } else if (activeInHierarchy_) {
        // On an inactive object the component stays asleep until the object becomes active in
        // hierarchy.
        Runtime::Wake(attached);
    }
    return attached;
}

ConstructionScope::ConstructionScope() {
    Runtime::OpenConstruction();
}

ConstructionScope::~ConstructionScope() {
    Runtime::CloseConstruction();
}

} // namespace engine
