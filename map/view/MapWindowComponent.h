// The window the map shows in: it owns the render texture the map cameras draw into, made at Scale
// times the size of its image once the image has a size, published to the page and remade when the
// screen changes. A later change of the image's width only moves the texture coordinates, so the map
// keeps its scale. It binds the page's map gestures to its image while it lives; two-finger rotation of
// the map lands here.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "map/touch/TouchInputModel.h"
#include "model/DriverDataModel.h"
#include "shell/resources/circuits/MapViewModel.h"
#include "shell/viewport/ViewportMessages.h"
#include "ui/component/UIComponent.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleToggleComponent.h"

#include <memory>

namespace engine {
class RawImage;
class RenderTexture;
} // namespace engine

namespace Korvane {

class FlyMode;

class MapWindowComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(MapViewModel, DriverDataModel, TouchInputModel),
                      VELLOCH_HANDLERS(HandleScreenDimensions))

public:
    static constexpr int DEFAULT_WIDTH = 512;
    static constexpr int DEFAULT_HEIGHT = 512;
    static constexpr float MIN_GESTURE_SPEED = 10;
    static constexpr float MAX_GESTURE_SPEED = 50;

    std::shared_ptr<Korvane::MapViewModel> MapViewModel;
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
    std::shared_ptr<Korvane::TouchInputModel> TouchInputModel;

    int AntiAlias = 8;
    int Scale = 3;
    int Depth = 24;
    float UVpositionY = 0.5f;
    int ObservedLocalWidth = 0;
    int ObservedLocalHeight = 0;
    float LastUVBoundWidth = 0;
    // The buttons over the map, hidden while the image is narrower than they need (a phone's open drawer).
    engine::Ref<engine::GameObject> Controls;
    float ControlsMinimumWidth = 0;

    engine::Event<const std::shared_ptr<engine::RenderTexture>&> OnRenderTextureChanged;

    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return renderTexture; }
    void SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture);
    int GetRenderWidth() const { return ObservedLocalWidth * Scale; }
    int GetRenderHeight() const { return ObservedLocalHeight * Scale; }
    int GetAntiAlias() const { return AntiAlias; }
    engine::RawImage* Image() const;
    void UpdateRenderTexture();
    // Texture coordinates for the image's current width (forced: even when it did not change).
    void UpdateRectangleBounds(bool force);
    // One executing step of a two-finger rotation: value in radians, speed of the gesture.
    void HandleOnTouchRotate(float value, float gestureSpeed, float frameSeconds);
    void HandleOnTouchRotate(engine::GestureRecognizer& gesture, float value);
    // A pan under way marks the follow toggle as left.
    void HandleOnPan(engine::GestureRecognizer& gesture);
    void SetFlyMode(FlyMode* mode);

protected:
    void CollectComponents() override;
    void OnDestroy() override;
    void AddListeners() override;
    void CommitProperties() override;
    void Begin() override;
    void End() override;
    void LateUpdate() override;

private:
    void HandleScreenDimensions(const ScreenDimensionsChangedMessage&);
    void HandleZoomChanged(Zoom) { Invalidate(); }
    void HandleHasSelectedDriverChanged(bool) { Invalidate(); }
    void HandleSelectedDriversChanged(const Timing::RowList&) { Invalidate(); }

    engine::Ref<engine::RawImage> image;
    engine::Ref<FlyMode> flyMode;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    int totalWidthOfMap = 0;
    float resizedWidth = 1;
    bool textureUpdated = false;
};

// The follow toggle inside the window: it switches the cameras between following the selected cars and
// the pan target, and is only usable while the map is zoomed.
class FlyMode : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(MapViewModel))

public:
    std::shared_ptr<Korvane::MapViewModel> MapViewModel;

    virtual void HandleOnClick();
    bool IsOn() const { return isOn; }
    void SetData(bool value);
    bool IsToogle() const { return isToogle; }
    void SetToogleData(bool value);
    void SetInteractable(bool value);
    bool Interactable() const;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    void HandleZoomChanged(Zoom zoom);

    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent> button;
    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent> toggle;
    bool isOn = true;
    bool isToogle = false;
};

// Tells the map which image shows it.
class MapRenderer : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent)

public:
    void Begin() override;
};

} // namespace Korvane
