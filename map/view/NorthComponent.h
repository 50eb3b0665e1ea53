// The north indicator over the map: its arrow turns with the map, and a click switches the map
// between north up and the circuit's own orientation (from north up, or from any turned view, it goes
// to the circuit's orientation; from there back to north up).
#pragma once

#include "display/toggles/BackgroundComponentButton.h"
#include "engine/core/Ref.h"
#include "map/MapMessages.h"
#include "shell/resources/circuits/MapViewModel.h"

namespace engine {
class RectTransform;
}

namespace Korvane {

class NorthComponent : public Display::BackgroundComponentButton {
    VELLOCH_CONFIGURE(Display::BackgroundComponentButton, VELLOCH_OPTIONAL(MapViewModel),
                      VELLOCH_HANDLERS(HandleCameraRotation))

public:
    static constexpr float NorthAngle = 0;
    static constexpr float ArrowTurnSeconds = 0.2f;

    engine::Ref<engine::RectTransform> NorthImage;
    std::shared_ptr<Korvane::MapViewModel> MapViewModel;

    float MapRotation() const { return mapRotation; }
    void SetMapRotation(float value);
    // The map is turned away from both the circuit's orientation and north up.
    bool CheckDefaultRotation() const;
    float DefaultAngle() const { return defaultAngle; }
    // The rotation a camera rotation shows: its turn about the vertical axis, in 0 to 360 degrees.
    static float RotationOf(const CameraRotationMessage& message);
    void Click() { HandleOnClick(); }

protected:
    void Begin() override;
    void CommitProperties() override;
    void HandleOnClick() override;

private:
    void HandleCameraRotation(const CameraRotationMessage& message);

    float mapRotation = 0;
    float defaultAngle = 0;
};

} // namespace Korvane
