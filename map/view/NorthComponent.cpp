/*
 * Shows the map's rotation on an arrow and lets a click turn the map. The rotation comes from the
 * view model in Begin and from camera messages afterwards. Both go through SetMapRotation, which
 * invalidates only on a real change, and CommitProperties then turns the arrow from its present
 * angle. A click writes to the view model alone and leaves the arrow to follow from the rotation
 * reported back.
 */
#include "map/view/NorthComponent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace Korvane {

void NorthComponent::Begin() {
    BackgroundComponentButton::Begin();
    if (!MapViewModel) return;
    SetMapRotation(MapViewModel->Rotation());
    defaultAngle = MapViewModel->DefaultNorth();
}

// A circuit spawned after this began set its own north just before turning the map to it.
void NorthComponent::HandleCameraRotation(const CameraRotationMessage& message) {
    if (MapViewModel) defaultAngle = MapViewModel->DefaultNorth();
    SetMapRotation(RotationOf(message));
}

void NorthComponent::SetMapRotation(float value) {
    if (value == mapRotation) return;
    mapRotation = value;
    Invalidate();
}

bool NorthComponent::CheckDefaultRotation() const {
    if (!MapViewModel) return false;
    const float rotation = MapViewModel->Rotation();
    return rotation != defaultAngle && rotation != NorthAngle;
}

// The remainder keeps the sign of its input, so a negative turn gets a full circle added: -90
// becomes 270, while 450 becomes 90.
float NorthComponent::RotationOf(const CameraRotationMessage& message) {
    const float degrees = std::fmod(message.CameraRotationInput().eulerAngles().y, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

void NorthComponent::CommitProperties() {
    BackgroundComponentButton::CommitProperties();
    auto* arrow = NorthImage.Get();
    if (!arrow) return;
    engine::Tween::ToAngle([arrow] { return arrow->localEulerAngles().z; },
                           [arrow](float angle) { arrow->SetLocalEulerAngles({0, 0, angle}); }, mapRotation,
                           ArrowTurnSeconds)
        ->SetLink(*this);
}

void NorthComponent::HandleOnClick() {
    BackgroundComponentButton::HandleOnClick();
    if (!MapViewModel) return;
    MapViewModel->SetRotation(MapViewModel->Rotation() == defaultAngle ? NorthAngle : defaultAngle);
}

} // namespace Korvane
