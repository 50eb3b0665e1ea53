// A map camera: each frame it glides toward the centre of its camera target and eases its
// orthographic size toward the circuit radius times its zoom factor. Pinches, double taps and the zoom
// buttons change the factor, which sets the view model's zoom level and mode. It draws into the map
// window's render texture and is off while there is none.
#pragma once

#include "engine/core/Vector.h"
#include "map/DollyState.h"
#include "map/MapMessages.h"
#include "map/MapModel.h"
#include "map/touch/TouchInputModel.h"
#include "shell/resources/circuits/MapViewModel.h"
#include "ui/component/UIComponent.h"

namespace engine {
class Camera;
}

namespace Korvane {

class CameraDollyComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(MapModel, MapViewModel, TouchInputModel),
                      VELLOCH_HANDLERS(HandleRenderTexture, HandleZoomState))

public:
    std::shared_ptr<Korvane::MapModel> MapModel;
    std::shared_ptr<Korvane::MapViewModel> MapViewModel;
    std::shared_ptr<Korvane::TouchInputModel> TouchInputModel;

    float MoveEase = 0.1f;
    float ZoomEase = 0.1f;
    engine::Vector3 PositionOffset{0, 1, 0};
    float zoomPercentage = 0.15f;

    const DollyStatePtr& GetDollyState() const { return dollyState; }
    void SetDollyState(DollyStatePtr state);
    float ZoomFactor() const { return zoomFactor; }
    void SetZoomFactor(float value) { zoomFactor = value; }

    float CameraAspect() const;
    bool IsPortrait() const { return CameraAspect() < 1; }
    float AspectScalar() const { return 1 / CameraAspect(); }
    engine::Camera* Camera() const;

    // One glide step toward the target (the each-frame motion).
    void Glide();
    void HandlePinchZoom(float scale);
    // The touch model's pinch: a zoom step while it is under way.
    void HandlePinchZoom(engine::GestureRecognizer& gesture, float scale) {
        if (gesture.executing()) HandlePinchZoom(scale);
    }
    void HandleDoubleTap() { MapZoom(ZoomStateChangedMessage::ZoomState::ZoomIn); }
    void MapZoom(ZoomStateChangedMessage::ZoomState state);

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void CommitProperties() override;
    void LateUpdate() override { Glide(); }

private:
    void HandleRenderTexture(const ActiveMapRenderTextureMessage& message);
    void HandleZoomState(const ZoomStateChangedMessage& message) { MapZoom(message.State); }
    void DrawInto(const std::shared_ptr<engine::RenderTexture>& texture);
    void PublishZoom();

    engine::Ref<engine::Camera> camera;
    DollyStatePtr dollyState;
    float zoomFactor = 1;
};

} // namespace Korvane
