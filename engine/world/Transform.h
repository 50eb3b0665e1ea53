// Position, rotation and scale of a scene object in three dimensions, relative to the nearest
// ancestor object that has a Transform (the world when none has). World values are worked out from
// the chain on each read, so moving a parent moves its children at once. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"

namespace engine {

class Transform : public Component {
public:
    std::string TypeName() const override { return "engine.Transform"; }

    // The object's Transform, added when it has none.
    static Transform& Of(GameObject& object);

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    void SetLocalRotation(Quaternion value) { localRotation_ = value.normalized(); }
    void SetLocalScale(Vector3 value) { localScale_ = value; }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // Scale in the world, ignoring skew from rotated non-uniform parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return worldToLocalMatrix().MultiplyPoint3x4(world);
    }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    // Turns by Euler angles about the local axes (or the world's).
    void Rotate(Vector3 degrees, bool relativeToWorld = false);

    // The nearest ancestor's Transform, or nullptr.
    Transform* parent() const;
    // Re-parents the object; with worldPositionStays it keeps its placement in the world.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Re-parents under any object (one with a Transform or not).
    void SetParent(GameObject* parent, bool worldPositionStays = true);

private:
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

} // namespace engine
