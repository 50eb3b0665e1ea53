/*
 * Runs the circuit map: spawns the circuit, feeds cars, passes the selection to the circuit and
 * tells the cameras what to frame. Model events either go straight to the car groups or ask for a
 * commit, and CommitProperties then brings camera state, circuit, cars and selection up to date in
 * that order. Gestures work outside the commit by moving the pan target or changing zoom and
 * rotation in the model. Camera state depends on the circuit's radius, where 0 means there is
 * nothing to frame.
 */
#include "map/view/MapComponent.h"

#include "engine/canvas/RawImage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Renderer.h"
#include "engine/world/Transform.h"
#include "framework/messages/IMessageExtensions.h"
#include "framework/utils/AngleClampUtils.h"
#include "map/MapConfigs.h"
#include "map/cars/CarsDataGroup.h"
#include "map/view/CameraDollyComponent.h"
#include "map/view/CircuitComponent.h"
#include "map/view/CircuitPrefab.h"
#include "model/cells/SpeedVO.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Korvane {

using Quillory::Common::Util::AngleClampUtils;

namespace {

// fmod keeps the sign, so negative results are lifted by a turn: -90 becomes 270, and 450 becomes
// 90.
float Degrees360(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

} // namespace

void MapComponent::CollectComponents() {
    UIComponent::CollectComponents();
    // Emptied first, so collecting again does not list a camera twice.
    CameraDollys.clear();
    for (auto* dolly : gameObject().GetComponentsInChildren<CameraDollyComponent>(true)) CameraDollys.emplace_back(dolly);
    CarsContainer = engine::Ref<CarsDataGroup>(gameObject().GetComponentInChildren<CarsDataGroup>(true));
    SafetyCarsContainer = engine::Ref<SafetyCarsDataGroup>(gameObject().GetComponentInChildren<SafetyCarsDataGroup>(true));
    // Both searches can land on the same object. If there is no second group, the safety car
    // container stays null, which its users check for.
    if (CarsContainer.Get() && CarsContainer.Get() == SafetyCarsContainer.Get()) {
        // The first group found is the regular one; look for a later one for the safety cars.
        SafetyCarsContainer = nullptr;
        for (auto* group : gameObject().GetComponentsInChildren<SafetyCarsDataGroup>(true))
            if (group != CarsContainer.Get()) {
                SafetyCarsContainer = engine::Ref<SafetyCarsDataGroup>(group);
                break;
            }
    }
    // Made once; a later collection keeps the target and the place it was panned to.
    if (!panTarget) {
        auto& target = engine::GameObject::Create("panTarget", &gameObject());
        engine::Transform::Of(target);
        panTarget = engine::Ref<engine::GameObject>(&target);
    }
    // Remembers the first camera's tilt, which HandleCameraRotation puts back on each turn.
    if (!CameraDollys.empty() && CameraDollys.front())
        defaultRotationX = Degrees360(engine::Transform::Of(CameraDollys.front()->gameObject()).localEulerAngles().x);
}

engine::Transform* MapComponent::PanTarget() const {
    auto* target = panTarget.Get();
    return target ? &engine::Transform::Of(*target) : nullptr;
}

void MapComponent::AddListeners() {
    UIComponent::AddListeners();
    // The models and groups are optional, so each is tested before binding and a map without one
    // still works with the rest.
    if (SettingsModel) Bind(SettingsModel->OnHideStoppedCarsChanged, this, &MapComponent::HandleHideStoppedCarsChanged);
    if (DriverDataModel) {
        Bind(DriverDataModel->OnDriverData2Changed, this, &MapComponent::HandleDriverData2Changed);
        Bind(DriverDataModel->OnSafetyDriverDataChanged, this, &MapComponent::HandleSafetyDriverDataChanged);
        Bind(DriverDataModel->OnSelectedDriversChanged, this, &MapComponent::Invalidate);
    }
    if (MapViewModel) {
        Bind(MapViewModel->OnCircuitAssetChanged, this, &MapComponent::Invalidate);
        Bind(MapViewModel->OnZoomChanged, this, &MapComponent::HandleZoomChanged);
    }
    if (auto* cars = CarsContainer.Get()) Bind(cars->OnItemRendererChanged, this, &MapComponent::Invalidate);
    if (auto* cars = SafetyCarsContainer.Get()) Bind(cars->OnItemRendererChanged, this, &MapComponent::Invalidate);
    if (ViewportModel) Bind(ViewportModel->OnOrientationChanged, this, &MapComponent::HandleOrientationChanged);
    if (TouchInputModel) {
        Bind(TouchInputModel->OnPan, this, &MapComponent::HandlePan);
        // HandlePinchZoom has two overloads; the cast picks the one that takes the gesture.
        Bind(TouchInputModel->OnPinchZoom, this,
             static_cast<void (MapComponent::*)(engine::GestureRecognizer&, float)>(&MapComponent::HandlePinchZoom));
        Bind(TouchInputModel->OnUIDoubleTap, this, &MapComponent::HandleDoubleTap);
    }
    if (SessionModel)
        if (auto flag = SessionModel->GetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Segments))
            Bind(flag->OnPageDataAvailableChanged, this, &MapComponent::Invalidate);
}

void MapComponent::HandleHideStoppedCarsChanged(bool value) {
    if (value == hideStoppedCars) return;
    hideStoppedCars = value;
    Invalidate();
}

// New rows go directly to the group without a commit. FeedCars hands over the same list when a
// commit does run.
void MapComponent::HandleDriverData2Changed(const Timing::RowListPtr& rows) {
    if (auto* cars = CarsContainer.Get()) cars->SetDataSource(rows);
}

void MapComponent::HandleSafetyDriverDataChanged(const Timing::RowListPtr& rows) {
    if (auto* cars = SafetyCarsContainer.Get()) cars->SetDataSource(rows);
}

void MapComponent::HandleZoomChanged(Korvane::Zoom zoom) {
    Invalidate();
    // However the zoom leaves the whole circuit (a pinch, a double tap, a zoom button), panning starts
    // from the view's centre, not from wherever the pan target was left.
    if (shownZoom == Korvane::Zoom::Circuit && zoom == Korvane::Zoom::Pan)
        if (auto* target = PanTarget(); target && dollyState) target->SetLocalPosition(dollyState->Centre());
    // Stored after the test above, which needs the zoom that was shown before this event.
    shownZoom = zoom;
    // Acts just for the Driver zoom, leaving the pan target at the driver so that a later pan has
    // a sensible start.
    SetPanPosition(zoom);
}

void MapComponent::RemoveListeners() { UIComponent::RemoveListeners(); }

void MapComponent::Begin() {
    UIComponent::Begin();
    Messaging::SendUsing(ActiveMapMessage::InstanceOf()->SetMap(this), Dispatcher);
}

void MapComponent::End() {
    if (DriverDataModel) DriverDataModel->UnregisterActiveColumns(this);
    UIComponent::End();
}

void MapComponent::Update() {
    UIComponent::Update();
    // Tries again each frame until a state exists. Without a map model or a radius the call
    // returns at once, so waiting costs little.
    if (!dollyState) UpdateDollyState();
}

engine::RawImage* MapComponent::RendererImage() const { return rendererImage.Get(); }
CircuitComponent* MapComponent::Circuit() const { return circuitComponent.Get(); }
engine::GameObject* MapComponent::CircuitInstance() const { return circuit.Get(); }

void MapComponent::SetRendererImage(engine::RawImage* image) {
    if (rendererImage.Get() == image) return;
    rendererImage = engine::Ref<engine::RawImage>(image);
}

// Commit -------------------------------------------------------------------------------------------

void MapComponent::CommitProperties() {
    // While the radius is 0 this returns and the first state is made after the spawn, by
    // UpdateCircuitBound. On later commits this call picks up a new zoom or target, because an
    // unchanged circuit makes SpawnOrReplaceCircuit return early.
    UpdateDollyState();
    // Must come before the next two calls, which work on the circuit component it sets.
    SpawnOrReplaceCircuit();
    ForceUpdate();
    SetCircuitSelection();
    UIComponent::CommitProperties();
}

void MapComponent::ForceUpdate() {
    if (auto* circuitPart = circuitComponent.Get(); circuitPart && CarsContainer) {
        // With no driver selected the row is null, and the trap gets its Default state.
        circuitPart->SetSpeedTrapState(GetSpeedTrapState(GetSelectedDriver()));
        circuitPart->SetShowCornerLabels(GetShowLabels());
    }
    // Outside the test above, so cameras and cars are served even when there is no circuit.
    HandDollyState();
    FeedCars();
}

void MapComponent::FeedCars() {
    if (!DriverDataModel) return;
    if (auto* cars = CarsContainer.Get()) cars->SetDataSource(DriverDataModel->DriverData2());
    if (auto* cars = SafetyCarsContainer.Get()) cars->SetDataSource(DriverDataModel->SafetyDriverData());
}

void MapComponent::HandDollyState() {
    for (const auto& dolly : CameraDollys)
        if (auto* camera = dolly.Get()) camera->SetDollyState(dollyState);
}

void MapComponent::UpdateDollyState() {
    // Returning here leaves the earlier dollyState in place instead of clearing it.
    if (!MapViewModel || circuitRadius == 0) return;
    const Korvane::Zoom zoom = MapViewModel->Zoom();
    std::optional<DollyState::Targets> targets;
    if (zoom == Korvane::Zoom::Pan) {
        // Panning follows the map's own target; the other zooms follow the start point or the
        // selected cars. Without a target the optional stays empty.
        if (auto* target = PanTarget()) targets = DollyState::Targets{engine::Ref<engine::Transform>(target)};
    } else {
        targets = GetTransform();
    }
    dollyState = DollyState::InstanceOf(zoom, circuitCentre, circuitRadius, std::move(targets), zoomRadius);
}

// Unlike the overload without arguments, this makes no new state. It moves the pan target to a
// world position, whereas the gestures set a local one.
void MapComponent::UpdateDollyState(engine::Vector3 position) {
    if (!MapViewModel || circuitRadius == 0) return;
    if (auto* target = PanTarget()) target->SetPosition(position);
}

// Circuit ------------------------------------------------------------------------------------------

void MapComponent::SpawnOrReplaceCircuit() {
    // Mixing the pointer with nullptr yields a new shared_ptr, whose life the reference extends to
    // the end of the function, so the asset is held throughout the spawn.
    const auto& asset = MapViewModel ? MapViewModel->CircuitAsset() : nullptr;
    // Compared by ID, so a new asset object with the same ID keeps the circuit, and so does a
    // missing asset.
    if (circuit && asset && asset->AssetID != circuitAssetId) {
        // The old circuit must be gone before the new one is built, because SpawnCircuit looks for
        // the pan area below the whole map and could otherwise find the old one.
        engine::Object::DestroyImmediate(circuit.Get());
        circuit = nullptr;
        circuitComponent = nullptr;
    }
    if (circuit || !asset) return;
    if (!SpawnCircuit(asset)) {
        // Back to neutral values after a failed spawn. The radius of 0 stops UpdateDollyState, and
        // since circuit is null the next commit tries again.
        circuitCentre = {};
        circuitRadius = 0;
        CircuitOffset = {};
        CircuitScale = 1;
        return;
    }
    // Runs after a successful spawn because the circuit's own settings may replace the radius for
    // this orientation.
    UpdateCircuitBound(ViewportModel ? ViewportModel->Orientation() : ViewportOrientation::Landscape);
}

bool MapComponent::SpawnCircuit(const std::shared_ptr<CircuitAsset>& prototype) {
    try {
        // Thrown to the catch below, so that all failures are logged and undone in one place and
        // the caller just sees false.
        if (!prototype) throw std::runtime_error("Circuit prototype was null.");
        engine::GameObject* instance = CircuitPrefab::Instantiate(*prototype, gameObject());
        if (!instance) throw std::runtime_error("Failed to instantiate circuit.");
        circuit = engine::Ref<engine::GameObject>(instance);
        circuitAssetId = prototype->AssetID;
        const int mapLayer = engine::LayerMask::NameToLayer(LAYER_NAME_MAP);
        // Mini-sectors and corner labels are still inactive at this point, but need the map's
        // layer as well.
        for (auto* renderer : instance->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetLayer(mapLayer);
        // Fallback for a circuit that gives no bounds: the origin and a radius of 100, without
        // padding.
        circuitCentre = {};
        circuitRadius = 100;
        auto* found = instance->GetComponentInChildren<CircuitComponent>(true);
        if (!found) throw std::runtime_error("Unable to find circuit in prefab");
        circuitComponent = engine::Ref<CircuitComponent>(found);
        CircuitOffset = found->Offset;
        CircuitScale = found->Scale;
        // Cleared first, so a circuit without a start point does not keep a transform of the one
        // before it.
        StartPointTransform.reset();
        if (auto* start = found->StartPoint()) StartPointTransform = DollyState::Targets{engine::Ref<engine::Transform>(start)};
        // A squared length below 1e-10, which is a length below 0.00001, counts as no offset and
        // leaves the centre at the origin.
        if (found->BoundsOffset.sqrMagnitude() >= 1e-10f) circuitCentre = found->BoundsOffset;
        // A bounds radius of 4700 becomes 4700 plus the padding; zero or less keeps the fallback.
        if (found->BoundsRadius > 0) circuitRadius = found->BoundsRadius + circuitRadiusPadding;
        cameraRotationInY = found->CircuitRotationInY();
        MapConfigData = found->ZoomConfigs;
        if (MapViewModel) {
            // North and the current rotation start out equal, so a new circuit appears in its own
            // orientation.
            MapViewModel->SetDefaultNorth(cameraRotationInY);
            MapViewModel->SetRotation(cameraRotationInY);
        }
        // Without an Outer below the map, panArea keeps its previous value.
        if (auto* outer = gameObject().GetComponentInChildren<Outer>(true)) panArea = outer->Rect;
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("[{0}] SpawnCircuit() {1}", ToString(), error.what());
        circuit = nullptr;
        circuitComponent = nullptr;
        return false;
    }
}

void MapComponent::UpdateCircuitBound(ViewportOrientation orientation) {
    // The first entry for the orientation wins. If none matches, the radius stays as it was: after
    // a spawn, the one SpawnCircuit worked out.
    for (const auto& config : MapConfigData)
        if (config.Orientation == orientation) {
            circuitRadius = config.BoundValue + circuitRadiusPadding;
            break;
        }
    // The radius is part of the camera state, so the state is rebuilt and handed over at once
    // instead of waiting for the next commit.
    UpdateDollyState();
    HandDollyState();
}

void MapComponent::SetCircuitSelection() {
    auto* circuitPart = circuitComponent.Get();
    if (!circuitPart) return;
    // Clears the old driver before the early return below, so removing the selection also removes
    // the highlight.
    circuitPart->SetSelectedDriver(nullptr, false);
    if (!DriverDataModel || !DriverDataModel->HasSelectedDriver()) return;
    // Several drivers are shown as a team comparison in place of a single driver's sectors.
    if (DriverDataModel->SelectedDrivers().size() > 1) {
        circuitPart->SetSelectedDriver(nullptr, false);
        circuitPart->SetSelectedTeams(DriverDataModel->TeamSectorPerformance());
        return;
    }
    // The comparison is dropped before the single driver is set, so the two are not shown
    // together.
    circuitPart->SetSelectedTeams(nullptr);
    circuitPart->SetSelectedDriver(GetSelectedDriver());
}

// Look-ups -----------------------------------------------------------------------------------------

SectorAssetPtr MapComponent::GetSectorAsset(SectorState state, Timing::SectorType) const {
    if (state == SectorState::None) return nullptr;
    for (const auto& asset : SectorAssets)
        if (asset && asset->SectorState == state) return asset;
    return nullptr;
}

// Statuses are compared as whole values, not bit by bit, so a combination of flags needs an asset
// of its own.
std::shared_ptr<Display::SegmentAsset> MapComponent::GetSegmentAsset(StreamFeeds::TimingValueFlags status) const {
    for (const auto& asset : SegmentAssets)
        if (asset && asset->Status == status) return asset;
    return nullptr;
}

SpeedTrapAssetPtr MapComponent::GetSpeedTrapAsset(SpeedTrapState state) const {
    for (const auto& asset : SpeedTrapAssets)
        if (asset && asset->State == state) return asset;
    return nullptr;
}

// Gives the dashed texture when the offset is Faster and both compared names are the same team;
// otherwise null, meaning a plain line.
std::shared_ptr<engine::Texture> MapComponent::GetSectorShaderTexture(Timing::DataOffsetState state) const {
    if (state != Timing::DataOffsetState::Faster || !DriverDataModel) return nullptr;
    const auto& teams = DriverDataModel->TeamSectorPerformance();
    if (!teams || teams->TeamName() != teams->TeamName2()) return nullptr;
    return dashedCircuitPartHighlighter;
}

SpeedTrapState MapComponent::GetSpeedTrapState(const MapValuePtr& row) {
    // A null row and a row of another type both end as null here and give the Default state, as
    // does a driver without a speed.
    auto driver = std::dynamic_pointer_cast<Timing::DriverDataVO>(row);
    if (!driver || !driver->SpeedTrapSpeed()) return SpeedTrapState::Default;
    switch (driver->SpeedTrapSpeed()->State()) {
    case Timing::SpeedState::OverallBest: return SpeedTrapState::BestOverall;
    case Timing::SpeedState::PersonalBest: return SpeedTrapState::BestPersonal;
    default: return SpeedTrapState::Default;
    }
}

std::shared_ptr<Timing::DriverDataVO> MapComponent::GetSelectedDriver() const {
    // A failed look-up counts as no selection. The result can be null even when the model reports
    // a selected driver, so callers must test it.
    try {
        if (!DriverDataModel) return nullptr;
        auto holder = DriverDataModel->GetSelectedDriver();
        return holder ? std::dynamic_pointer_cast<Timing::DriverDataVO>(holder->Value()) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::optional<DollyState::Targets> MapComponent::GetTransform() const {
    const bool noneSelected = !DriverDataModel || !DriverDataModel->HasSelectedDriver();
    const bool circuitZoom = !MapViewModel || MapViewModel->Zoom() == Korvane::Zoom::Circuit;
    // The start point serves when nobody is selected or the whole circuit is shown; a missing
    // model counts as either. Without a start point the cars' transforms are used even then.
    if (StartPointTransform && (noneSelected || circuitZoom)) return StartPointTransform;
    auto* cars = CarsContainer.Get();
    return cars ? cars->GetSelectedItemRenderersTransforms() : std::nullopt;
}

bool MapComponent::GetShowLabels() const {
    return ShowDetailsWhenZoomedOut || (dollyState && dollyState->ZoomToDriver());
}

// An empty name is ignored, so the group keeps the renderer it has.
void MapComponent::SetCarItemRenderer(const std::string& prototype) {
    if (auto* cars = CarsContainer.Get(); cars && !prototype.empty()) cars->SetCarItemRenderer(prototype);
}

void MapComponent::SetSafetyCarItemRenderer(const std::string& prototype) {
    if (auto* cars = SafetyCarsContainer.Get(); cars && !prototype.empty()) cars->SetCarItemRenderer(prototype);
}

// Gestures -----------------------------------------------------------------------------------------

void MapComponent::SetPanPosition(Korvane::Zoom zoom) {
    if (zoom != Korvane::Zoom::Driver || !dollyState) return;
    auto targets = GetTransform();
    if (!targets || targets->empty()) return;
    auto* first = targets->front().Get();
    auto* target = PanTarget();
    // With several drivers selected, the first one's place is used.
    if (first && target) target->SetLocalPosition(first->position());
}

void MapComponent::HandlePan(engine::GestureRecognizer& gesture) {
    // Manual rotation takes over the pan gesture entirely, so one drag never both turns and moves
    // the map.
    if (MapViewModel && MapViewModel->IsManualRotationOn()) {
        HandleRotation(gesture);
        return;
    }
    if (gesture.state() == engine::GestureRecognizerState::Began) HandlePanBegan();
    else if (gesture.state() == engine::GestureRecognizerState::Executing)
        HandlePanMoved({gesture.deltaX(), gesture.deltaY()});
}

void MapComponent::HandleRotation(engine::GestureRecognizer& gesture) {
    const auto& touches = gesture.currentTrackedTouches();
    // The first touch decides the angle, so without touches there is nothing to measure.
    if (touches.empty()) return;
    if (gesture.state() == engine::GestureRecognizerState::Began) HandleRotationBegan(touches.front().position);
    else if (gesture.state() == engine::GestureRecognizerState::Executing)
        HandleRotationMoved(touches.front().position, engine::Time::deltaTime());
}

// The scale is ignored: this class does not change the zoom on a pinch, it just places the pan
// target.
void MapComponent::HandlePinchZoom(engine::GestureRecognizer& gesture, float) {
    if (gesture.executing()) HandlePinchZoom();
}

void MapComponent::HandlePanBegan() {
    if (!MapViewModel || MapViewModel->Zoom() == Korvane::Zoom::Circuit) return;
    // Must come before SetZoom. In Pan the camera follows this target, so an old position would
    // make the view jump. HandleZoomChanged does this just for a change from Circuit, which leaves
    // the change from Driver to this line.
    if (auto* target = PanTarget(); target && dollyState) target->SetLocalPosition(dollyState->Centre());
    MapViewModel->SetZoom(Korvane::Zoom::Pan);
}

void MapComponent::HandlePanMoved(engine::Vector2 focusDelta) {
    if (!MapViewModel || MapViewModel->Zoom() == Korvane::Zoom::Circuit) return;
    auto* target = PanTarget();
    if (!target) return;
    const float level = MapViewModel->ZoomLevel();
    // Negative, so the target moves against the finger and the map appears to follow it. At level
    // 2 the same drag moves the target twice as far as at level 1.
    const engine::Vector3 step(-PanSpeed * level * focusDelta.x, -PanSpeed * level * focusDelta.y, 0);
    // Rotating the step turns screen directions into map directions: with a tilt of 90 degrees
    // about x, the step's y falls on the map's z.
    engine::Vector3 p = target->localPosition() + target->localRotation() * step;
    // std::clamp needs its lower limit not above the upper, so the pan area's width and height
    // must not be negative. An area of size zero pins the target to its corner.
    p.x = std::clamp(p.x, panArea.x, panArea.x + panArea.width);
    p.z = std::clamp(p.z, panArea.y, panArea.y + panArea.height);
    target->SetLocalPosition(p);
}

// While the whole circuit is shown, the target is kept at the view's centre, ready for a pinch
// that leads into panning.
void MapComponent::HandlePinchZoom() {
    if (!MapViewModel || MapViewModel->Zoom() != Korvane::Zoom::Circuit) return;
    if (auto* target = PanTarget(); target && dollyState) target->SetLocalPosition(dollyState->Centre());
}

// Unlike the pinch, this recentres the target at any zoom.
void MapComponent::HandleDoubleTap() {
    if (auto* target = PanTarget(); target && dollyState) target->SetLocalPosition(dollyState->Centre());
}

// Gives the shorter way round, from -pi to pi. From -3.1 to 3.1 the plain difference is 6.2, but
// this returns about -0.08, so crossing the seam does not spin the map.
float MapComponent::DifferenceBetweenAngles(float a, float b) { return std::atan2(std::sin(a - b), std::cos(a - b)); }

// Leaves RotationRadiansDelta alone, so the first move after a new touch still turns by the 0 set
// in HandleRotationBegan.
void MapComponent::StartNewDirection(float angle, float sign) {
    previousAngleSign = sign;
    previousAngle = angle;
    startAngle = angle;
}

void MapComponent::HandleRotationBegan(engine::Vector2 touch) {
    const float angle = std::atan2(-touch.y, -touch.x);
    previousAngle = startAngle = angle;
    // Zero means no direction yet; the first real movement sets it to 1 or -1.
    previousAngleSign = 0;
    RotationRadiansDelta = 0;
}

void MapComponent::HandleRotationMoved(engine::Vector2 touch, float frameSeconds) {
    const float angle = std::atan2(-touch.y, -touch.x);
    const float step = DifferenceBetweenAngles(angle, previousAngle);
    // A finger that has not changed its angle causes no rotation in this frame.
    if (step == 0) return;
    const float sign = step < 0 ? -1.0f : 1.0f;
    if (previousAngleSign == 0) {
        StartNewDirection(angle, sign);
    } else if (sign == previousAngleSign) {
        // Holds the latest step, not the sum since the touch began. Going from 1.00 to 1.02 stores
        // 0.02 and measures the next step from 1.02.
        RotationRadiansDelta = step;
        previousAngle = angle;
    } else if (std::abs(step) >= MIN_ANGLE_DIFFERENCE_TOCHANGE_DIRECTION) {
        StartNewDirection(angle, sign);
    }
    const float level = MapViewModel ? MapViewModel->ZoomLevel() : 0;
    // Zooming in speeds up the turn, but a level below 1 counts as 1, so it is never slower than
    // RotateSpeed before the limits in Rotate.
    Rotate(RotateSpeed * std::max(level, 1.0f), RotationRadiansDelta, frameSeconds);
}

void MapComponent::Rotate(float speed, float radians, float frameSeconds) {
    if (!MapViewModel) return;
    // Not-a-number becomes 0, because it would otherwise be added to the stored rotation and stay
    // there.
    const float degrees = std::isnan(radians) ? 0 : radians * 180.0f / std::numbers::pi_v<float>;
    // The turn scales with frame time. A delta of 0.1 radians is about 5.73 degrees, so at a
    // clamped speed of 10 and a frame of 0.02 seconds it adds about 1.15 degrees.
    const float next = MapViewModel->Rotation() +
                       std::clamp(speed, MIN_ROTATION_SPEED, MAX_ROTATION_SPEED) * degrees * frameSeconds;
    MapViewModel->SetRotation(AngleClampUtils::ClampAngle(next, -360, 360));
}

void MapComponent::HandleCameraRotation(const CameraRotationMessage& message) {
    if (CameraDollys.empty() || !CameraDollys.front()) return;
    auto& dolly = engine::Transform::Of(CameraDollys.front()->gameObject());
    const float y = Degrees360(message.CameraRotationInput().eulerAngles().y);
    // Roll is read from the camera and used for the pan target too, so both end with the same
    // angles.
    const float z = Degrees360(dolly.localEulerAngles().z);
    const float x = defaultRotationX;
    auto turn = [this, x, y, z](engine::Transform& transform) {
        // The lambdas outlive this call and refer to the transform itself, not a copy. SetLink
        // ties the tween to this map, whose camera and pan target they turn.
        engine::Tween::ToAngle([&transform] { return transform.localEulerAngles().y; },
                               [&transform, x, z](float angle) { transform.SetLocalEulerAngles({x, angle, z}); },
                               y, MapViewModel::MapRotationTime)
            ->SetLink(*this);
    };
    turn(dolly);
    // The pan target turns with the camera so that HandlePanMoved keeps moving it along the
    // screen's directions.
    if (auto* target = PanTarget()) turn(*target);
}

} // namespace Korvane
