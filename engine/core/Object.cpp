/*
 * Gives engine objects their ids and type names, destroys them, and walks the components of loaded
 * scenes. Destroy marks an object and queues it with the runtime, while DestroyImmediate hands it
 * over at once by a path chosen from its dynamic type. The id counter and the type name cache have
 * no lock and rely on main-thread use.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/TypeName.h"
#include "engine/core/detail/Runtime.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {
int nextInstanceId = 1;
} // namespace

Object::Object()
    : instanceId_(nextInstanceId++)
    , slot_(detail::NoSlot) {
    MainThread::Assert("Creating an engine object");
}

Object::~Object() {
    MainThread::Assert("Destroying an engine object");
}

std::string Object::TypeName() const {
    // One entry per dynamic type, built on first use, so a derived class gets its own name without
    // an override.
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_info& type = typeid(*this);
    auto found = names.find(type);
    if (found == names.end()) found = names.emplace(type, DottedTypeName(type)).first;
    return found->second;
}

std::string Object::ToString() const {
    return name() + " (" + TypeName() + ")";
}

void Object::Destroy(Object* object) {
    // The request flag keeps an object from being queued twice.
    if (!object || object->destroyed_ || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    Runtime::QueueDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    // Leaves the request flag out of the test, so an object already queued by Destroy can still be
    // destroyed now.
    if (!object || object->destroyed_) return;
    {
        Runtime::Busy busy;
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            Runtime::DestroyGameObject(*gameObject);
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            Runtime::DestroyComponent(*component);
        } else {
            object->destroyed_ = true;
            Runtime::Release(*object);
        }
    }
}

void ForEachLoadedComponent(bool includeInactive, void (*visit)(void* state, Object& component),
                            void* state) {
    for (Scene* scene : Scene::Loaded()) {
        // A copy, so a visit that changes the scene's roots does not disturb this loop; a root
        // that is gone by its turn is skipped.
        std::vector<Ref<GameObject>> roots(scene->GetRootGameObjects().begin(),
                                           scene->GetRootGameObjects().end());
        for (auto& root : roots) {
            if (GameObject* object = root.Get()) {
                object->ForEachInHierarchy(includeInactive, [&](GameObject& each) {
                    for (Component* component : each.components())
                        visit(state, *component);
                });
            }
        }
    }
}

} // namespace engine
