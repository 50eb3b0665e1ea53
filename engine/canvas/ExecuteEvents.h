// Sends an event to the handlers of one object, or to the first object from a start object upwards
// that handles it. A handler that throws is logged; the others still run.
#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <exception>
#include <vector>

namespace engine::ExecuteEvents {

template <class Handler> bool CanHandle(const GameObject& object) {
    for (Component* component : object.components()) {
        if (dynamic_cast<Handler*>(component) && component->isActiveAndEnabled()) return true;
    }
    return false;
}

// Calls send(handler) on each enabled handler on the object; true when there was one.
template <class Handler, class Send> bool Execute(GameObject* object, Send&& send) {
    if (!object || !object->activeInHierarchy()) return false;
    std::vector<Handler*> handlers;
    for (Component* component : object->components()) {
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->isActiveAndEnabled())
            handlers.push_back(handler);
    }
    for (Handler* handler : handlers) {
        try {
            send(*handler);
        } catch (const std::exception& e) {
            Log::Error("Event handler on {0} failed: {1}", object->name(), e.what());
        }
    }
    return !handlers.empty();
}

template <class Handler> GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* at = object; at; at = at->parent()) {
        if (CanHandle<Handler>(*at)) return at;
    }
    return nullptr;
}

// The object that handled it, or nullptr.
template <class Handler, class Send> GameObject* ExecuteHierarchy(GameObject* start, Send&& send) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, send);
    return target;
}

} // namespace engine::ExecuteEvents
