/*
 * Adds one frame's share of the turn to an object's local rotation, as Euler angles on a rect
 * transform, else as a quaternion on a plain transform.
 */
#include "ui/effects/Spin.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Transform.h"

namespace Quillory::Sprigo::UI::Effects {

void Spin::Update() {
    // Dividing by 60 makes the rate per minute: 360 over a 0.5 s frame turns 3 degrees.
    const float step = engine::Time::deltaTime() / 60;
    const engine::Vector3 turn{AngularVelocity.x * step, AngularVelocity.y * step, AngularVelocity.z * step};
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        const engine::Vector3 at = rect->localEulerAngles();
        rect->SetLocalEulerAngles({at.x + turn.x, at.y + turn.y, at.z + turn.z});
    } else if (auto* transform = gameObject().GetComponent<engine::Transform>()) {
        transform->SetLocalRotation(transform->localRotation() * engine::Quaternion::Euler(turn));
    }
}

} // namespace Quillory::Sprigo::UI::Effects
