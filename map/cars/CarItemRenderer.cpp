/*
 * Keeps one map marker in step with its driver row. Cell listeners invalidate the marker when its
 * gap or map position changes, and PopulateUI writes the team colour, driver label and lapped
 * text. Placement and visibility are also worked out again in each Update, because easing and
 * selection move on without new data. Everything is reached through handles gathered in
 * CollectComponents, and each is tested before use since its object may be gone.
 */
#include "map/cars/CarItemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "map/view/MapComponent.h"
#include "model/cells/CellStates.h"
#include "model/cells/PositionVO.h"
#include "model/cells/TimeVO.h"

#include <algorithm>

namespace Korvane {

namespace {

// AddListeners and RemoveListeners both look the holders up by these names, so what was attached
// is found again on removal.
constexpr const char* PositionHolder = "_position2";
constexpr const char* GapHolder = "_driverGapTime";

// Meshes take the colour through their material's tint, sprites as their own colour.
void Tint(engine::Renderer& renderer, engine::Color colour) {
    if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(&renderer)) {
        if (mesh->material()) mesh->material()->SetColor("_TintColor", colour);
    } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) {
        // The sprite keeps its own alpha; the outer ring is built at 0.55 and would turn opaque if
        // the whole colour were copied.
        sprite->SetColor(engine::Color(colour.r, colour.g, colour.b, sprite->color().a));
    }
}

} // namespace

// For example, order 3 gives 500 - 75 = 425, or 675 when selected.
float CarItemRenderer::Elevation(float order, bool selected) {
    return DRIVER_START_ELEVATION - DRIVER_ELEVATION_STEP * order + (selected ? DRIVER_SELECTED_ELEVATION : 0.0f);
}

// A text such as "1L" passes through whole, while "12.3" or an empty text gives an empty string,
// which replaces an earlier lap deficit on the label.
std::string CarItemRenderer::LappedText(const std::string& gapText) {
    return !gapText.empty() && gapText.back() == 'L' ? gapText : std::string();
}

void CarItemRenderer::CollectComponents() {
    DriverDataItemRenderer::CollectComponents();
    mapComponent = engine::Ref<MapComponent>(gameObject().GetComponentInParent<MapComponent>());
    MarkerOuter = engine::Ref<Korvane::MarkerOuter>(gameObject().GetComponentInChildren<Korvane::MarkerOuter>());
    MarkerInner = engine::Ref<Korvane::MarkerInner>(gameObject().GetComponentInChildren<Korvane::MarkerInner>());
    MarkerDriverInfo =
        engine::Ref<Korvane::MarkerDriverInfo>(gameObject().GetComponentInChildren<Korvane::MarkerDriverInfo>());
    // Starting from empty keeps a second collection from listing the same renderers twice.
    renderers.clear();
    const engine::GameObject* label = MarkerDriverInfo ? &MarkerDriverInfo->gameObject() : nullptr;
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>()) {
        bool inLabel = false;
        // Climbs from the renderer towards the root; meeting the label on the way means the part
        // belongs to it and must not take the team tint, which would cover the label's own
        // colours.
        for (const engine::GameObject* o = &renderer->gameObject(); o && label && !inLabel; o = o->parent())
            inLabel = o == label;
        if (!inLabel) renderers.emplace_back(renderer);
    }
}

void CarItemRenderer::AddListeners(Timing::DriverDataVO* row) {
    DriverDataItemRenderer::AddListeners(row);
    if (!row) return;
    if (auto holder = row->HolderByName(PositionHolder))
        holder->OnValueChanged.AddListener(this, &CarItemRenderer::HandleOnPositionHolderChanged);
    row->OnPositionZChanged.AddListener(this, &CarItemRenderer::HandleOnPositionZChanged);
    if (auto holder = row->HolderByName(GapHolder))
        holder->OnValueChanged.AddListener(this, &CarItemRenderer::HandleOnGapHolderChanged);
    // The holder reports later cells only, so the cell the row already has is hooked up here.
    ListenToGap(row->DriverGapTime());
}

void CarItemRenderer::RemoveListeners(Timing::DriverDataVO* row) {
    if (row) {
        if (auto holder = row->HolderByName(PositionHolder))
            holder->OnValueChanged.RemoveListener(this, &CarItemRenderer::HandleOnPositionHolderChanged);
        row->OnPositionZChanged.RemoveListener(this, &CarItemRenderer::HandleOnPositionZChanged);
        if (auto holder = row->HolderByName(GapHolder))
            holder->OnValueChanged.RemoveListener(this, &CarItemRenderer::HandleOnGapHolderChanged);
    }
    // Runs even without a row, so the subscription to the last gap cell can't outlive the binding.
    ListenToGap(nullptr);
    DriverDataItemRenderer::RemoveListeners(row);
}

void CarItemRenderer::HandleOnGapHolderChanged(const Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr& cell) {
    // A cell that is not a TimeVO casts to null, which just drops the old subscription.
    ListenToGap(std::dynamic_pointer_cast<Timing::TimeVO>(cell));
    Invalidate();
}

// Never subscribed twice to one cell: the old one is left first.
void CarItemRenderer::ListenToGap(const Timing::TimeVOPtr& cell) {
    if (gapCell_) gapCell_->OnTextChanged.RemoveListener(this, &CarItemRenderer::HandleOnGapTextChanged);
    gapCell_ = cell;
    if (gapCell_) gapCell_->OnTextChanged.AddListener(this, &CarItemRenderer::HandleOnGapTextChanged);
}

void CarItemRenderer::HandleOnPositionZChanged(const Timing::PositionZVOPtr&) { Invalidate(); }

void CarItemRenderer::PopulateUI() {
    const Timing::DriverDataVO* row = DriverData();
    if (!row) return;
    PopulatePositionComponent(row->Position());
    // With no gap cell the label keeps the lapped text it had.
    if (const auto gap = row->DriverGapTime(); gap && MarkerDriverInfo)
        MarkerDriverInfo->SetLappedText(LappedText(gap->Text()));
}

void CarItemRenderer::PopulatePositionComponent(const Timing::PositionVOPtr& cell) {
    if (!cell) return;
    const engine::Color colour = engine::Color(cell->TeamColor());
    for (const auto& renderer : renderers)
        if (engine::Renderer* live = renderer.Get()) Tint(*live, colour);
    if (auto* label = MarkerDriverInfo.Get()) {
        label->SetData(cell->DriverLabel());
        label->SetData(cell->TeamColor());
    }
}

void CarItemRenderer::PopulatePositionZComponent(const Timing::PositionZVOPtr&) {
    const Timing::DriverDataVO* row = DriverData();
    if (!row) return;
    UpdatePlacement(*row);
    UpdateVisibility(*row);
}

void CarItemRenderer::Update() {
    DriverDataItemRenderer::Update();
    const Timing::DriverDataVO* row = DriverData();
    if (!row) return;
    UpdateVisibility(*row);
    UpdatePlacement(*row);
}

bool CarItemRenderer::Visible(const Timing::DriverDataVO& row) const {
    const MapComponent* map = mapComponent.Get();
    const auto& cell = row.PositionZ();
    if (!cell || !map) return false;
    const bool valid = !MapProjection::IsInvalidPosition(map->AdjustPosition(cell->Position()));
    // With stopped cars hidden, a usable position is not enough: the car must also be on track.
    if (map->HideStoppedCars()) return valid && cell->Status() == Timing::PositionStatus::OnTrack;
    return valid;
}

void CarItemRenderer::UpdateVisibility(const Timing::DriverDataVO& row) { SetMarkerVisible(Visible(row)); }

// Hidden parts stay in the hierarchy; only their objects switch off, so the marker keeps its row.
void CarItemRenderer::SetMarkerVisible(bool visible) {
    // Update comes through here every frame, so the children are touched only when the state
    // flips.
    if (visible == markerVisible_) return;
    markerVisible_ = visible;
    for (engine::GameObject* child : gameObject().children()) child->SetActive(visible);
}

void CarItemRenderer::HideFinished() {
    // The base's hiding runs only if the marker has no row by now; one that has been given a row
    // stays as it is.
    if (!DriverData()) DriverDataItemRenderer::HideFinished();
}

void CarItemRenderer::UpdatePlacement(const Timing::DriverDataVO& row) {
    const MapComponent* map = mapComponent.Get();
    const auto& cell = row.PositionZ();
    const bool selected = Selected();
    if (map && cell && row.Position()) {
        const bool onTrack = cell->Status() == Timing::PositionStatus::OnTrack;
        // A stopped car that is to be hidden is not moved, and positionPrevious is kept, so it
        // eases on from its old place when it returns to the track.
        if (!map->HideStoppedCars() || onTrack) {
            const engine::Vector3 mapped = map->AdjustPosition(cell->Position());
            engine::Transform& transform = engine::Transform::Of(gameObject());
            if (MapProjection::IsInvalidPosition(mapped)) {
                // A missing position: stay, and place the next valid one without easing.
                positionPrevious.reset();
            } else {
                // The height is added before easing, so a change of order or selection glides like
                // any other move.
                engine::Vector3 target = mapped + engine::Vector3(0, Elevation(row.Order(), selected), 0);
                if (positionPrevious && LerpPosition) {
                    const engine::Vector3 current = transform.localPosition();
                    // At a speed of 0.1, a distance of 100 shrinks to 90, then 81. Clamping to 1
                    // keeps a larger speed from overshooting the target.
                    target = current + (target - current) * std::clamp(PositionLerpSpeed, 0.0f, 1.0f);
                }
                transform.SetLocalPosition(target);
                positionPrevious = target;
            }
        }
    }
    // Rings and label are updated outside the position checks, so selection shows even when the
    // car can't be placed. The casts give both rings the one pointer type the list needs.
    for (Marker* ring : {static_cast<Marker*>(MarkerInner.Get()), static_cast<Marker*>(MarkerOuter.Get())}) {
        if (!ring) continue;
        ring->SetIsOn(selected);
        ring->SetIsBattling(IsBattling);
    }
    if (auto* label = MarkerDriverInfo.Get()) {
        label->SetIsSelected(selected);
        label->SetIsBattling(IsBattling);
        label->SetIsOn(selected && IsZoom());
    }
}

// True while the camera shows the whole circuit, which is also assumed when there is no camera
// state. A missing map or a set ShowDetailsWhenZoomedOut gives false, and UpdatePlacement then
// leaves the label switched off even for a selected car.
bool CarItemRenderer::IsZoom() const {
    const MapComponent* map = mapComponent.Get();
    if (!map || map->ShowDetailsWhenZoomedOut) return false;
    const auto& target = map->CurrentDollyState();
    return !target || target->zoom == Zoom::Circuit;
}

} // namespace Korvane
