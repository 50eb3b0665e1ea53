// A view part made from a registered prototype, filling its parent. A failure is logged as
// "[{0}] Spawn({1}) Error={2}" (the view, the prototype, the failure) and gives none.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace Korvane {

// Stretches the object's rectangle over its parent's.
void FillParent(engine::GameObject& object);
void SpawnFailed(const std::string& view, const std::string& prototype, const std::string& failure);

engine::GameObject* Spawn(const std::string& view, const std::string& prototype, engine::GameObject& parent);

// The same, answering the made part's component of that kind; a part without one is destroyed
// (logged) and gives none.
template <class T> T* SpawnView(const std::string& view, const std::string& prototype, engine::GameObject& parent) {
    engine::GameObject* object = Spawn(view, prototype, parent);
    if (!object) return nullptr;
    if (auto* found = object->GetComponent<T>()) return found;
    SpawnFailed(view, prototype, "the prototype lacks the view");
    engine::Object::DestroyImmediate(object);
    return nullptr;
}

} // namespace Korvane
