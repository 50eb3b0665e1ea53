/*
 * Instantiate holds one ConstructionScope across Create and the builder call, so both run inside
 * it.
 */
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject& Prefab::Instantiate(GameObject* parent) const {
    ConstructionScope scope;
    GameObject& root = GameObject::Create(name_, parent);
    if (builder_) builder_(root);
    return root;
}

} // namespace engine
