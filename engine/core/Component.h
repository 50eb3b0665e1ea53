// Base of everything attached to a GameObject, with the engine's life cycle as virtual hooks.
//
// Order: Awake (once, when first active in hierarchy) -> OnEnable (each time it becomes active and
// enabled) -> Start (once, in the start phase of the first frame after it was enabled, before its first
// Update) -> Update / LateUpdate (each frame, only once started) -> OnDisable (each time it stops being
// active and enabled) -> OnDestroy (once, only when it had woken). OnApplicationPause(bool) reaches every
// active and enabled component; OnTransformParentChanged every component below a re-parented object.
//
// Routines started on a component end when it is disabled or destroyed; timed invocations end when it
// is destroyed. Main thread only.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Component;
namespace detail {
void StopRoutinesOf(Component& component);
}

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // Lookups on the component's object (see GameObject).
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait. Needs the component active and enabled (its Awake
    // counts); otherwise logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine of this component and every routine nested under it; it never resumes.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Timed calls on scaled game time: they run in the routine phase of the first frame whose time is at
    // or past the due time. A name lets CancelInvoke(name) and IsInvoking(name) find them.
    void Invoke(std::function<void()> action, double delay);
    void Invoke(std::string name, std::function<void()> action, double delay);
    void InvokeRepeating(std::function<void()> action, double delay, double rate);
    void InvokeRepeating(std::string name, std::function<void()> action, double delay, double rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnTransformParentChanged() {}

private:
    friend class Runtime;
    friend class GameObject;
    friend struct detail::RoutineTask;
    friend void detail::StopRoutinesOf(Component& component);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool awakePending_ = false;
    int updateIndex_ = -1;
    int startIndex_ = -1;
    std::vector<std::shared_ptr<detail::RoutineTask>> routines_;
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
