/*
 * Fetches the object's Transform on every call, so a moved object needs no notification here.
 */
#include "engine/world/Renderer.h"

#include "engine/world/Transform.h"

namespace engine {

Matrix4x4 Renderer::localToWorldMatrix() const {
    auto* transform = GetComponent<Transform>();
    return transform ? transform->localToWorldMatrix() : Matrix4x4::identity();
}

} // namespace engine
