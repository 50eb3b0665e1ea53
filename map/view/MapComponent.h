// The circuit map of a driver-tracker page. It spawns the session's circuit from the map view model's
// circuit asset, keeps its centre, radius and projection, builds the camera target its camera dollies
// follow, hands the car groups their rows as the model announces them, colours the circuit for the
// selected driver or the two compared teams, and answers the circuit parts' look-ups. Its children
// hold the camera dollies, the car groups (regular before safety car) and, once spawned, the circuit.
#pragma once

#include "display/states/StateAssets.h"
#include "engine/core/Ref.h"
#include "map/DollyState.h"
#include "map/MapConfigs.h"
#include "map/MapLookAssets.h"
#include "map/MapMessages.h"
#include "map/MapProjection.h"
#include "map/touch/TouchInputModel.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "shell/resources/circuits/MapViewModel.h"
#include "shell/viewport/ViewportModel.h"
#include "ui/component/UIComponent.h"
#include "views/common/SettingsViewModel.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RawImage;
class Texture;
class Transform;
} // namespace engine

namespace Korvane {

class CameraDollyComponent;
class CarsDataGroup;
class SafetyCarsDataGroup;
class CircuitComponent;
using MapValuePtr = std::shared_ptr<Quillory::Common::Model::VO::ValueObject>;

class MapComponent : public Quillory::Sprigo::UI::Component::UIComponent, public MapProjection {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent,
                      VELLOCH_OPTIONAL(MapViewModel, DriverDataModel, SettingsModel, SessionModel, ViewportModel,
                                       TouchInputModel),
                      VELLOCH_HANDLERS(HandleCameraRotation))

public:
    static constexpr const char* LAYER_NAME_MAP = "Map";
    static constexpr float MIN_ANGLE_DIFFERENCE_TOCHANGE_DIRECTION = 0.15f;
    static constexpr float MIN_ROTATION_SPEED = 30;
    static constexpr float MAX_ROTATION_SPEED = 50;

    std::shared_ptr<Korvane::MapViewModel> MapViewModel;
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
    std::shared_ptr<SettingsViewModel> SettingsModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::ViewportModel> ViewportModel;
    std::shared_ptr<Korvane::TouchInputModel> TouchInputModel;

    std::vector<engine::Ref<CameraDollyComponent>> CameraDollys;
    engine::Ref<CarsDataGroup> CarsContainer;
    engine::Ref<SafetyCarsDataGroup> SafetyCarsContainer;

    // Editor fields.
    bool ShowDetailsWhenZoomedOut = false;
    std::vector<SectorAssetPtr> SectorAssets;
    std::vector<std::shared_ptr<Display::SegmentAsset>> SegmentAssets;
    std::vector<SpeedTrapAssetPtr> SpeedTrapAssets;
    std::shared_ptr<engine::Texture> dashedCircuitPartHighlighter;
    float PanSpeed = 5;
    float RotateSpeed = 100;
    float circuitRadiusPadding = 250;

    // Look-ups of the circuit parts; none when nothing matches.
    SectorAssetPtr GetSectorAsset(SectorState state, Timing::SectorType sector) const;
    std::shared_ptr<Display::SegmentAsset> GetSegmentAsset(StreamFeeds::TimingValueFlags status) const;
    SpeedTrapAssetPtr GetSpeedTrapAsset(SpeedTrapState state) const;
    std::shared_ptr<engine::Texture> GetSectorShaderTexture(Timing::DataOffsetState state) const;
    static SpeedTrapState GetSpeedTrapState(const MapValuePtr& row);
    // The row of the only selected driver; none unless exactly one is selected.
    std::shared_ptr<Timing::DriverDataVO> GetSelectedDriver() const;
    // What the camera follows outside pan mode: the start point, or the selected car markers.
    std::optional<DollyState::Targets> GetTransform() const;
    bool GetShowLabels() const;

    // For the page layout: the marker prototypes and the radius kept around one followed car.
    void SetCarItemRenderer(const std::string& prototype);
    void SetSafetyCarItemRenderer(const std::string& prototype);
    void SetZoomRadius(float value) { zoomRadius = value; }
    float ZoomRadius() const { return zoomRadius; }

    void ForceUpdate();
    void UpdateData() { UpdateDollyState(); }
    void UpdateDollyState(engine::Vector3 position);

    // The image that shows the map (set by its renderer), kept only when it differs.
    engine::RawImage* RendererImage() const;
    void SetRendererImage(engine::RawImage* image);

    const DollyStatePtr& CurrentDollyState() const { return dollyState; }
    CircuitComponent* Circuit() const;
    engine::GameObject* CircuitInstance() const;
    engine::Vector3 CircuitCentre() const { return circuitCentre; }
    float CircuitRadius() const { return circuitRadius; }
    engine::Transform* PanTarget() const;
    bool HideStoppedCars() const { return hideStoppedCars; }
    float RotationRadiansDelta = 0;

    // Gestures: the touch model's pan (a rotation while manual rotation is on), pinch and double tap.
    void HandlePan(engine::GestureRecognizer& gesture);
    void HandleRotation(engine::GestureRecognizer& gesture);
    void HandlePinchZoom(engine::GestureRecognizer& gesture, float scale);
    void HandlePanBegan();
    void HandlePanMoved(engine::Vector2 focusDelta);
    void HandleRotationBegan(engine::Vector2 touch);
    void HandleRotationMoved(engine::Vector2 touch, float frameSeconds);
    void HandlePinchZoom();
    void HandleDoubleTap();
    void Rotate(float speed, float radians, float frameSeconds);
    static float DifferenceBetweenAngles(float a, float b);

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void Begin() override;
    void End() override;
    void Update() override;

private:
    void HandleCameraRotation(const CameraRotationMessage& message);
    void HandleHideStoppedCarsChanged(bool value);
    void HandleDriverData2Changed(const Timing::RowListPtr& rows);
    void HandleSafetyDriverDataChanged(const Timing::RowListPtr& rows);
    void HandleZoomChanged(Korvane::Zoom zoom);

    void HandleOrientationChanged(ViewportOrientation orientation) { UpdateCircuitBound(orientation); }
    void UpdateDollyState();
    void HandDollyState();
    void UpdateCircuitBound(ViewportOrientation orientation);
    void SpawnOrReplaceCircuit();
    bool SpawnCircuit(const std::shared_ptr<CircuitAsset>& prototype);
    void SetCircuitSelection();
    void SetPanPosition(Korvane::Zoom zoom);
    void FeedCars();
    void StartNewDirection(float angle, float sign);

    engine::Ref<engine::GameObject> circuit;
    std::string circuitAssetId;
    engine::Ref<CircuitComponent> circuitComponent;
    engine::Ref<engine::GameObject> panTarget;
    engine::Ref<engine::RawImage> rendererImage;
    engine::Vector3 circuitCentre{};
    float circuitRadius = 0;
    DollyStatePtr dollyState;
    float zoomRadius = 250;
    std::optional<DollyState::Targets> StartPointTransform;
    float cameraRotationInY = 0;
    float defaultRotationX = 0;
    std::vector<MapZoomConfig> MapConfigData;
    engine::Rect panArea{};
    bool hideStoppedCars = false;
    float startAngle = std::numeric_limits<float>::lowest();
    float previousAngle = 0;
    float previousAngleSign = 0;
    Korvane::Zoom shownZoom = Korvane::Zoom::Circuit;
};

} // namespace Korvane
