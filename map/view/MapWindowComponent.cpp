/*
 * Gives the map a texture sized to its on-screen image, announces that texture by message and
 * event, and keeps it undistorted as the layout changes. Clearing textureUpdated and invalidating
 * is the way to ask for a new one: CommitProperties measures the image and rebuilds, while
 * LateUpdate watches for sizes that need it and otherwise adjusts the texture coordinates.
 * Rotation gestures go to the view model, which also holds the zoom mode that FlyMode switches
 * between following and panning. MapRenderer hands the image to the map component.
 */
#include "map/view/MapWindowComponent.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "framework/messages/IMessageExtensions.h"
#include "framework/utils/AngleClampUtils.h"
#include "map/MapMessages.h"
#include "map/view/MapComponent.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Korvane {

using Quillory::Common::Util::AngleClampUtils;

namespace {

// An image without a rectangle counts as having no size, which the callers treat like a layout
// that has not happened yet.
engine::Rect ShownRect(const engine::RawImage& image) {
    auto* rect = image.gameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->rect() : engine::Rect{};
}

} // namespace

void MapWindowComponent::CollectComponents() {
    UIComponent::CollectComponents();
    image = engine::Ref<engine::RawImage>(gameObject().GetComponentInChildren<engine::RawImage>(true));
    flyMode = engine::Ref<FlyMode>(gameObject().GetComponentInChildren<FlyMode>(true));
}

engine::RawImage* MapWindowComponent::Image() const { return image.Get(); }

void MapWindowComponent::SetFlyMode(FlyMode* mode) { flyMode = engine::Ref<FlyMode>(mode); }

void MapWindowComponent::OnDestroy() {
    // Passing null releases the texture and also tells receivers of the message and the event that
    // it is gone.
    if (renderTexture) SetRenderTexture(nullptr);
    UIComponent::OnDestroy();
}

void MapWindowComponent::AddListeners() {
    UIComponent::AddListeners();
    if (MapViewModel) Bind(MapViewModel->OnZoomChanged, this, &MapWindowComponent::HandleZoomChanged);
    if (DriverDataModel) {
        Bind(DriverDataModel->OnHasSelectedDriverChanged, this, &MapWindowComponent::HandleHasSelectedDriverChanged);
        Bind(DriverDataModel->OnSelectedDriversChanged, this, &MapWindowComponent::HandleSelectedDriversChanged);
    }
    if (TouchInputModel) {
        // The cast picks the gesture overload; the name alone is ambiguous because another
        // overload takes three floats.
        Bind(TouchInputModel->OnTouchRotate, this,
             static_cast<void (MapWindowComponent::*)(engine::GestureRecognizer&, float)>(
                 &MapWindowComponent::HandleOnTouchRotate));
        Bind(TouchInputModel->OnPan, this, &MapWindowComponent::HandleOnPan);
    }
}

// The map gestures land on the image while this window shows the map.
void MapWindowComponent::Begin() {
    UIComponent::Begin();
    if (TouchInputModel) TouchInputModel->SetMapComponent(image ? &image->gameObject() : nullptr);
}

void MapWindowComponent::End() {
    if (TouchInputModel) TouchInputModel->SetMapComponent(nullptr);
    UIComponent::End();
}

void MapWindowComponent::SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture) {
    if (texture == renderTexture) return;
    // The check above keeps a texture that is set twice from being released while still shown. The
    // old one goes back before the new one is announced.
    if (renderTexture) engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = std::move(texture);
    Messaging::SendUsing(ActiveMapRenderTextureMessage::InstanceOf()->SetRenderTexture(renderTexture), Dispatcher);
    OnRenderTextureChanged.Invoke(renderTexture);
}

void MapWindowComponent::HandleScreenDimensions(const ScreenDimensionsChangedMessage&) {
    // Only marks the texture as outdated; measuring waits for the commit.
    textureUpdated = false;
    Invalidate();
}

void MapWindowComponent::CommitProperties() {
    // With the whole circuit in view the follow button is switched off; it needs a zoomed map.
    if (auto* mode = flyMode.Get()) mode->SetInteractable(MapViewModel && MapViewModel->IsZoomed());
    if (!textureUpdated) {
        if (auto* shown = image.Get()) {
            const engine::Rect rect = ShownRect(*shown);
            ObservedLocalHeight = static_cast<int>(rect.height);
            ObservedLocalWidth = totalWidthOfMap = static_cast<int>(rect.width);
            UpdateRenderTexture();
        }
        // Set even when no texture could be made, so a zero-sized image does not retry on each
        // commit. LateUpdate clears it again once the image has a usable height that differs from
        // the measured one.
        textureUpdated = true;
    }
    UIComponent::CommitProperties();
}

void MapWindowComponent::UpdateRenderTexture() {
    try {
        // The throw ends in the catch below as a warning, leaving the previous texture in place.
        if (ObservedLocalWidth <= 0 || ObservedLocalHeight <= 0)
            throw std::runtime_error("Cannot create zero sized window");
        engine::Log::Info("[{0}] UpdateUI({1})", ToString(), renderTexture ? "texture" : "null");
        // The new texture is requested while the old one is still held; SetRenderTexture then
        // releases the old one.
        SetRenderTexture(engine::RenderTexture::GetTemporary(GetRenderWidth(), GetRenderHeight()));
        if (auto* shown = image.Get()) shown->SetTexture(renderTexture);
        // Forced because the texture's width has changed even if the image's has not. After
        // widening from 300 to 500 the factor stands at 0.6 and must return to 500 / 500 = 1.
        UpdateRectangleBounds(true);
    } catch (const std::exception& error) {
        engine::Log::Warning("[{0}] UpdateUI(RenderTexture) Error={1}", ToString(), error.what());
    }
}

void MapWindowComponent::LateUpdate() {
    UIComponent::LateUpdate();
    // A texture made before the page's first layout (or before a height change) has the wrong shape;
    // texture coordinates only make up for a change of width.
    // A texture made while the image was narrower (a phone's drawer open beside the map) would show
    // stretched once the image widens: it is remade at the new width once the width stays put.
    if (auto* shown = image.Get(); shown && textureUpdated) {
        const engine::Rect rect = ShownRect(*shown);
        const int height = static_cast<int>(rect.height);
        // LastUVBoundWidth is the width seen by the previous pass, so equality means the width has
        // settled. Going from 300 to 500, the first pass only adjusts the coordinates and the
        // second asks for a new texture, which avoids one per step of an animated resize.
        const bool widened = static_cast<int>(rect.width) > totalWidthOfMap && rect.width == LastUVBoundWidth;
        if ((height > 0 && height != ObservedLocalHeight) || widened) {
            textureUpdated = false;
            Invalidate();
        }
    }
    if (auto* controls = Controls.Get(); controls && image) {
        const bool room = ShownRect(*image.Get()).width >= ControlsMinimumWidth;
        if (controls->activeSelf() != room) controls->SetActive(room);
    }
    // Has to follow the widened test, which compares against the width this call overwrites.
    UpdateRectangleBounds(false);
}

void MapWindowComponent::UpdateRectangleBounds(bool force) {
    auto* shown = image.Get();
    if (!shown) return;
    const float width = ShownRect(*shown).width;
    resizedWidth = width;
    if (width == LastUVBoundWidth && !force) return;
    LastUVBoundWidth = width;
    if (width <= 0 || totalWidthOfMap <= 0) return;
    // A texture 600 wide in an image 300 wide is squeezed to half, so h = 2 shows twice the height
    // and keeps the proportions. The offset holds the point at UVpositionY in place: UVpositionY *
    // (1 - h) + h * UVpositionY is UVpositionY again.
    const float h = static_cast<float>(totalWidthOfMap) / width;
    shown->SetUvRect({0, UVpositionY - h * UVpositionY, 1, h});
}

void MapWindowComponent::HandleOnTouchRotate(float value, float gestureSpeed, float frameSeconds) {
    if (!MapViewModel) return;
    float speed = MIN_GESTURE_SPEED;
    // A speed that is NaN or below the minimum becomes the minimum, and a faster one is capped at
    // MAX_GESTURE_SPEED.
    if (!std::isnan(gestureSpeed) && gestureSpeed >= MIN_GESTURE_SPEED) speed = std::min(gestureSpeed, MAX_GESTURE_SPEED);
    // Radians to degrees, so pi / 2 gives 90 before speed and frame time scale it. NaN counts as
    // no turn, since it would otherwise stay in the stored rotation.
    const float degrees = std::isnan(value) ? 0 : value * 180.0f / std::numbers::pi_v<float>;
    MapViewModel->SetRotation(
        AngleClampUtils::ClampAngle(MapViewModel->Rotation() + degrees * speed * frameSeconds, -360, 360));
}

void MapWindowComponent::HandleOnTouchRotate(engine::GestureRecognizer& gesture, float value) {
    if (gesture.executing()) HandleOnTouchRotate(value, gesture.speed(), engine::Time::deltaTime());
}

void MapWindowComponent::HandleOnPan(engine::GestureRecognizer& gesture) {
    if (!gesture.executing()) return;
    // Sets the button's flag and redraws it; the zoom mode is not changed here.
    if (auto* mode = flyMode.Get()) mode->SetToogleData(true);
}

// FlyMode ------------------------------------------------------------------------------------------

void FlyMode::CollectComponents() {
    UIComponent::CollectComponents();
    using namespace Korvane::Common::UI::Components::Inputs;
    button = engine::Ref<SimpleButtonComponent>(gameObject().GetComponentInChildren<SimpleButtonComponent>(true));
    toggle = engine::Ref<SimpleToggleComponent>(gameObject().GetComponentInChildren<SimpleToggleComponent>(true));
}

void FlyMode::AddListeners() {
    UIComponent::AddListeners();
    if (auto* click = button.Get()) Bind(click->OnClick, this, &FlyMode::HandleOnClick);
    if (MapViewModel) {
        Bind(MapViewModel->OnZoomChanged, this, &FlyMode::HandleZoomChanged);
        // Takes over the mode already in force when the listener is bound.
        SetToogleData(MapViewModel->Zoom() == Zoom::Pan);
    }
}

void FlyMode::HandleOnClick() {
    if (!MapViewModel) return;
    // Any mode other than Driver leads to Driver, so the first click from the circuit view starts
    // following.
    MapViewModel->SetZoom(MapViewModel->Zoom() == Zoom::Driver ? Zoom::Pan : Zoom::Driver);
}

void FlyMode::SetData(bool value) {
    if (value == isOn) return;
    isOn = value;
    // A change to false acts as a click and switches the zoom mode; a change to true is only
    // stored.
    if (!value) HandleOnClick();
}

void FlyMode::SetToogleData(bool value) {
    if (value == isToogle) return;
    isToogle = value;
    Invalidate();
}

void FlyMode::SetInteractable(bool value) {
    if (auto* click = button.Get()) click->SetInteractable(value);
}

bool FlyMode::Interactable() const {
    auto* click = button.Get();
    return click && click->Interactable();
}

void FlyMode::HandleZoomChanged(Zoom) {
    isToogle = !isToogle;
    Invalidate();
}

void FlyMode::CommitProperties() {
    UIComponent::CommitProperties();
    // Drawn from the model rather than from isToogle, whose changes matter here because they
    // invalidate. The value is 0, the following look, only while zoomed and not panning; without a
    // model it is 1.
    if (auto* graphic = toggle.Get())
        graphic->SetValue(MapViewModel && MapViewModel->Zoom() != Zoom::Pan && MapViewModel->IsZoomed() ? 0.0f : 1.0f);
}

// MapRenderer --------------------------------------------------------------------------------------

void MapRenderer::Begin() {
    UIComponent::Begin();
    // Looked up once, at Begin, so the map component has to exist before this image starts.
    auto* map = engine::Object::FindObjectOfType<MapComponent>(true);
    auto* shown = gameObject().GetComponent<engine::RawImage>();
    if (map && shown) map->SetRendererImage(shown);
}

} // namespace Korvane
