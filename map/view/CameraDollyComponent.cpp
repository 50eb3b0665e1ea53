/*
 * Two paths meet in zoomFactor: pinches, double taps and zoom messages change it and publish it to
 * the view model, and each Glide step reads it to work out the size to ease toward. A smaller
 * factor gives a closer view, so zooming in subtracts. The render texture travels separately
 * through DrawInto, either from MapModel on a commit or from the message that carries it.
 */
#include "map/view/CameraDollyComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

void CameraDollyComponent::CollectComponents() {
    UIComponent::CollectComponents();
    camera = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    // Collecting resets the button step, so a zoomPercentage set earlier does not survive this
    // call.
    zoomPercentage = 0.15f;
}

void CameraDollyComponent::AddListeners() {
    UIComponent::AddListeners();
    if (!TouchInputModel) return;
    // The cast picks the overload that takes the gesture, which ignores a pinch that is not
    // executing.
    Bind(TouchInputModel->OnPinchZoom, this,
         static_cast<void (CameraDollyComponent::*)(engine::GestureRecognizer&, float)>(
             &CameraDollyComponent::HandlePinchZoom));
    Bind(TouchInputModel->OnUIDoubleTap, this, &CameraDollyComponent::HandleDoubleTap);
}

engine::Camera* CameraDollyComponent::Camera() const { return camera.Get(); }

void CameraDollyComponent::SetDollyState(DollyStatePtr state) {
    if (state == dollyState) return;
    dollyState = std::move(state);
    Invalidate();
}

float CameraDollyComponent::CameraAspect() const {
    auto* cam = camera.Get();
    if (!cam || cam->pixelHeight() <= 0) return 1;
    return static_cast<float>(cam->pixelWidth()) / static_cast<float>(cam->pixelHeight());
}

void CameraDollyComponent::Glide() {
    if (!dollyState) return;
    auto& transform = engine::Transform::Of(gameObject());
    const engine::Vector3 current = transform.localPosition();
    const engine::Vector3 target = dollyState->Centre() + PositionOffset;
    // Each step covers a share of the remaining gap: with MoveEase 0.1 a gap of 10 shrinks to 9,
    // then 8.1. The move comes before the camera check, so the object glides even without a
    // camera.
    transform.SetLocalPosition(current + (target - current) * std::clamp(MoveEase, 0.0f, 1.0f));
    auto* cam = camera.Get();
    if (!cam) return;
    float size = cam->orthographicSize();
    // A NaN size would carry through the easing on every later step, so it restarts from 0.5.
    if (std::isnan(size)) size = 0.5f;
    float factor = zoomFactor;
    const float aspect = CameraAspect();
    // Portrait needs a larger size to fit the same width: at aspect 0.5 a factor of 1 becomes 2.
    if (aspect < 1) factor /= aspect;
    const float goal = dollyState->Radius() * factor;
    const float next = size + (goal - size) * std::clamp(ZoomEase, 0.0f, 1.0f);
    // Settle exactly once close, so a still camera stops repainting its layer.
    cam->SetOrthographicSize(std::abs(goal - next) < goal * 1e-4f ? goal : next);
}

void CameraDollyComponent::CommitProperties() {
    UIComponent::CommitProperties();
    if (MapModel) DrawInto(MapModel->RenderTexture());
}

void CameraDollyComponent::HandleRenderTexture(const ActiveMapRenderTextureMessage& message) {
    DrawInto(message.RenderTexture);
}

void CameraDollyComponent::DrawInto(const std::shared_ptr<engine::RenderTexture>& texture) {
    auto* cam = camera.Get();
    if (!cam) return;
    cam->SetTargetTexture(texture);
    cam->SetEnabled(texture != nullptr);
}

void CameraDollyComponent::HandlePinchZoom(float scale) {
    // Only the side of 1 matters, not the distance from it; a scale of exactly 1, zero or below
    // leaves the factor alone.
    if (scale > 1) zoomFactor -= MapViewModel::ZOOM_SPEED;
    else if (scale > 0 && scale < 1) zoomFactor += MapViewModel::ZOOM_SPEED;
    zoomFactor = std::clamp(zoomFactor, MapViewModel::MAX_ZOOM, MapViewModel::MIN_ZOOM);
    PublishZoom();
}

void CameraDollyComponent::MapZoom(ZoomStateChangedMessage::ZoomState state) {
    zoomFactor += state == ZoomStateChangedMessage::ZoomState::ZoomIn ? -zoomPercentage : zoomPercentage;
    // Reaching or passing either limit returns to 1 instead of stopping there, so repeated double
    // taps step inward and then jump back out.
    if (!(zoomFactor > MapViewModel::MAX_ZOOM && zoomFactor < MapViewModel::MIN_ZOOM)) zoomFactor = 1;
    PublishZoom();
}

void CameraDollyComponent::PublishZoom() {
    if (!MapViewModel) return;
    MapViewModel->SetZoomLevel(zoomFactor);
    MapViewModel->SetZoom(zoomFactor == 1 ? Zoom::Circuit : Zoom::Pan);
}

} // namespace Korvane
