/*
 * Combines an object's local placement with that of the nearest ancestor holding a Transform,
 * recursing until no such ancestor is left. Readers walk the object tree afresh on each call, so
 * their cost grows with depth. Setters go the other way: they carry a world value into the
 * parent's space and store only the local fields.
 */
#include "engine/world/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Transform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<Transform>()) return *existing;
    return object.AddComponent<Transform>();
}

Transform* Transform::parent() const {
    // Objects without a Transform are stepped over, so they add nothing to the placement of what
    // lies below them.
    for (GameObject* object = gameObject().parent(); object; object = object->parent()) {
        if (auto* transform = object->GetComponent<Transform>()) return transform;
    }
    return nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* above = parent();
    // The rightmost matrix acts first: a point goes through the local scale, rotation and
    // translation, then through the ancestors.
    return above ? above->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    const Transform* above = parent();
    return above ? above->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    const Transform* above = parent();
    return above ? above->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    const Transform* above = parent();
    return above ? Vector3::Scale(above->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 value) {
    const Transform* above = parent();
    localPosition_ = above ? above->InverseTransformPoint(value) : value;
}

void Transform::SetRotation(Quaternion value) {
    const Transform* above = parent();
    // Solves parent * local = value for local, hence the inverse on the left; normalizing keeps
    // rounding errors from building up.
    localRotation_ = (above ? Quaternion::Inverse(above->rotation()) * value : value).normalized();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Rotate(Vector3 degrees, bool relativeToWorld) {
    Quaternion turn = Quaternion::Euler(degrees);
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    if (relativeToWorld)
        SetRotation(turn * rotation());
    else
        localRotation_ = (localRotation_ * turn).normalized();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

void Transform::SetParent(GameObject* parent, bool worldPositionStays) {
    // The world values must be read before the object moves in the tree, because afterwards they
    // would be worked out from the new ancestors.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    gameObject().SetParent(parent);
    if (!worldPositionStays) return;
    SetPositionAndRotation(worldPosition, worldRotation);
    const Transform* above = this->parent();
    Vector3 parentScale = above ? above->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local 3; on an axis where the parent's scale
    // is 0, the world scale itself is stored, avoiding a division by zero.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
}

} // namespace engine
