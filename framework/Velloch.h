#pragma once
// The process-wide context stack and the registration of managed components with their nearest context.
//
// A managed component (ManagedBehaviour, LocalisedBehaviour) registers itself when it is created and
// unregisters when it is destroyed:
//     void Awake() override    { CollectComponents(); Velloch::Register(this, &gameObject()); }
//     void OnDestroy() override { ...; Velloch::Unregister(this, &gameObject()); }
// Register hands the instance to the first live Context on the object or the objects above it, else to
// the current context; an initialised context injects it and calls its Begin at once, a context still
// initialising does both at the end of its initialisation. The instance is injected only when its class
// has configure markings (see attributes/Configurable.h). Unregister calls its End and removes the message
// handlers it registered; when the nearest context above is itself being destroyed (it has ended its
// instances) Unregister does nothing. Main thread only.

#include "framework/contexts/IManagedInstance.h"
#include "framework/injection/InstanceRef.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Quillory::Velloch::Framework::Contexts {
class Context;
}

namespace Quillory::Velloch {

// The top of the context stack, or nullptr when it is empty. Destroyed contexts never count.
Framework::Contexts::Context* CurrentContext();
// Pushes a context (contexts do this when they initialise).
void AddContext(Framework::Contexts::Context& context);
// Takes a context off the stack wherever it stands (contexts do this when they are destroyed).
void RemoveContext(Framework::Contexts::Context& context);

// The first live context on the object or above it, else the current context; nullptr when none.
Framework::Contexts::Context* FindContext(const engine::GameObject* gameObject);

// Either does nothing when the instance or the object is missing. Without a context they log the warnings
// "[{0}] Tried to register but found no context." / "[{0}] Tried to unregister but found no context.".
template <class T> void Register(T* instance, const engine::GameObject* gameObject);
template <class T> void Unregister(T* instance, const engine::GameObject* gameObject);
template <class T> void Register(const std::shared_ptr<T>& instance, const engine::GameObject* gameObject);
template <class T> void Unregister(const std::shared_ptr<T>& instance, const engine::GameObject* gameObject);

void RegisterInstance(const InstanceRef& instance, const engine::GameObject* gameObject);
void UnregisterInstance(const InstanceRef& instance, const engine::GameObject* gameObject);

template <class T> void Register(T* instance, const engine::GameObject* gameObject) {
    if (instance) RegisterInstance(InstanceRef::Of(*instance), gameObject);
}
template <class T> void Unregister(T* instance, const engine::GameObject* gameObject) {
    if (instance) UnregisterInstance(InstanceRef::Of(*instance), gameObject);
}
template <class T> void Register(const std::shared_ptr<T>& instance, const engine::GameObject* gameObject) {
    if (instance) RegisterInstance(InstanceRef::Of(instance), gameObject);
}
template <class T> void Unregister(const std::shared_ptr<T>& instance, const engine::GameObject* gameObject) {
    if (instance) UnregisterInstance(InstanceRef::Of(instance), gameObject);
}

} // namespace Quillory::Velloch
