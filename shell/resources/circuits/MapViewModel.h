// The map's chosen state: the circuit to show (set by the circuits controller), the camera's zoom
// mode and level, the map's rotation about the vertical axis and whether one-finger drags rotate it.
// Every setter stores only a changed value and then announces it; a rotation change also goes out as
// a CameraRotationMessage for everything that turns with the map.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "map/MapEnums.h"
#include "shell/resources/circuits/CircuitAssets.h"

#include <memory>

namespace Korvane {

class MapViewModel : public Framework::Model {
public:
    static constexpr float MAX_ZOOM = 0.25f;
    static constexpr float MIN_ZOOM = 1.0f;
    static constexpr float ZOOM_SPEED = 0.05f;
    static constexpr float MapRotationTime = 0.2f;

    using CircuitAssetChanged = engine::Event<std::shared_ptr<Korvane::CircuitAsset>>;
    using ZoomChanged = engine::Event<Korvane::Zoom>;
    using ZoomLevelChanged = engine::Event<float>;
    using RotationChanged = engine::Event<float>;
    using ManualRotationChanged = engine::Event<bool>;

    void Begin() override {
        Model::Begin();
        defaultNorth = rotation;
    }

    const std::shared_ptr<Korvane::CircuitAsset>& CircuitAsset() const { return circuitAsset; }
    void SetCircuitAsset(std::shared_ptr<Korvane::CircuitAsset> value) {
        Change(circuitAsset, std::move(value), OnCircuitAssetChanged);
    }
    Korvane::Zoom Zoom() const { return zoom; }
    void SetZoom(Korvane::Zoom value) { Change(zoom, value, OnZoomChanged); }
    float ZoomLevel() const { return zoomLevel; }
    void SetZoomLevel(float value) {
        if (zoomLevel == value) return;
        zoomLevel = value;
        OnZoomLevelChanged.Invoke(value);
    }
    float Rotation() const { return rotation; }
    void SetRotation(float angle) {
        if (rotation == angle) return;
        rotation = angle;
        DispatchOnRotationChanged();
    }
    float DefaultNorth() const { return defaultNorth; }
    void SetDefaultNorth(float value) { defaultNorth = value; }
    bool IsManualRotationOn() const { return manualRotation; }
    void SetIsManualRotationOn(bool value) { Change(manualRotation, value, OnManualRotationChanged); }

    bool IsZoomed() const { return zoomLevel != 1.0f && zoomLevel != 0.0f; }
    bool IsMaxZoomed() const { return zoomLevel - MAX_ZOOM < 0.01f && zoomLevel > 0; }

    void DispatchOnCircuitAssetChanged() { OnCircuitAssetChanged.Invoke(circuitAsset); }
    void DispatchOnZoomChanged() { OnZoomChanged.Invoke(zoom); }
    void DispatchOnZoomLevelChanged() { OnZoomLevelChanged.Invoke(zoomLevel); }
    void DispatchOnRotationChanged();
    void DispatchIsManualRotationOnChanged() { OnManualRotationChanged.Invoke(manualRotation); }

    CircuitAssetChanged OnCircuitAssetChanged;
    ZoomChanged OnZoomChanged;
    ZoomLevelChanged OnZoomLevelChanged;
    RotationChanged OnRotationChanged;
    ManualRotationChanged OnManualRotationChanged;

private:
    std::shared_ptr<Korvane::CircuitAsset> circuitAsset;
    Korvane::Zoom zoom = Korvane::Zoom::Circuit;
    float zoomLevel = 0;
    float rotation = 0;
    float defaultNorth = 0;
    bool manualRotation = false;
};

} // namespace Korvane
