/*
 * Turns timing data into line colours on a circuit's parts. Sectors, segments and speed traps look
 * up an asset through the enclosing MapComponent, paint the start of its overlay gradient and call
 * Flash, which animates to the end or goes straight there. Team sectors skip the gradient and take
 * the team's colour directly. Listeners on the data call UpdateUI again when its state changes, so
 * a part repaints without new data being set. Corner labels and the outer bound do not use this
 * colouring.
 */
#include "map/view/CircuitParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Transform.h"
#include "map/view/MapComponent.h"
#include "model/PerformerVO.h"
#include "model/cells/SegmentVO.h"
#include "model/cells/TimeVO.h"
#include "ui/flashable/GradientAnimation.h"

#include <algorithm>

namespace Korvane {

using Korvane::Common::UI::Components::Animations::Evaluate;

void HighlightablePart::CollectComponents() {
    CircuitPart::CollectComponents();
    mapComponent = engine::Ref<MapComponent>(gameObject().GetComponentInParent<MapComponent>(true));
    // Clearing first keeps a repeated collection from listing the same renderer twice.
    renderers.clear();
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::LineRenderer>(true))
        renderers.emplace_back(renderer);
}

MapComponent* HighlightablePart::Map() const { return mapComponent.Get(); }

void HighlightablePart::CommitProperties() {
    UpdateUI();
    CircuitPart::CommitProperties();
}

void HighlightablePart::UpdateUI(engine::LineRenderer& renderer, engine::Color32 colour) {
    renderer.SetColor(engine::Color(colour));
}

void HighlightablePart::Paint(const std::shared_ptr<Gradient>& overlay, float progress) {
    // The colour is evaluated once and shared, so the part's lines stay in step.
    const engine::Color32 colour = Evaluate(overlay.get(), progress);
    for (const auto& renderer : renderers)
        if (auto* line = renderer.Get()) UpdateUI(*line, colour);
}

// Shows the overlay gradient's end colour at once on the first call, so a part does not animate
// when it first appears. Later calls replace the running animation. Foreground and background do
// not affect the lines.
void HighlightablePart::Flash(std::shared_ptr<Gradient> foreground, std::shared_ptr<Gradient> background,
                              std::shared_ptr<Gradient> overlay) {
    (void)foreground;
    (void)background;
    if (++flashes == 1) {
        Paint(overlay, 1);
        return;
    }
    // Without this, the previous routine would go on painting the same lines as the new one.
    StopAllRoutines();
    // An inactive part skips the animation and gets the final colour, ready for when it is shown.
    if (gameObject().activeInHierarchy()) StartRoutine(FlashRoutine(std::move(overlay), Duration));
    else Paint(overlay, 1);
}

// Progress runs from 0 to 1 over the duration, one paint per frame. With a start of 10 and a
// duration of 2, time 10.5 leaves 0.75 remaining and paints progress 0.25. The overlay is taken by
// value so the gradient outlives the caller while the routine is suspended.
engine::Routine HighlightablePart::FlashRoutine(std::shared_ptr<Gradient> overlay, float duration) {
    // This also keeps the division by duration below from dividing by zero.
    if (duration <= 0) {
        Paint(overlay, 1);
        co_await EndOfFrame;
        co_return;
    }
    const float start = engine::Time::time();
    const float end = start + duration;
    float now = start;
    while (now <= end) {
        now = engine::Time::time();
        const float remaining = (end - now) / duration;
        Paint(overlay, remaining < 0 ? 1 : 1 - std::clamp(remaining, 0.0f, 1.0f));
        co_await EndOfFrame;
    }
    Paint(overlay, 1);
    co_await EndOfFrame;
}

// Sector ---------------------------------------------------------------------------------------------

Sector& Sector::SetData(MapValuePtr value) {
    Replace(data, std::move(value));
    return *this;
}

void Sector::AddListeners() {
    HighlightablePart::AddListeners();
    // The data's runtime type chooses the events: a team sector can change colour as well as
    // state, a timed sector only state.
    if (auto team = std::dynamic_pointer_cast<Timing::SectorPerformerTeamVO>(data)) {
        Bind(team->OnTeamColorChanged, this, &Sector::UpdateUI);
        Bind(team->OnStateChanged, this, &Sector::UpdateUI);
    } else if (auto sector = std::dynamic_pointer_cast<Timing::SectorTimeVO>(data)) {
        Bind(sector->OnStateChanged, this, &Sector::UpdateUI);
    }
}

void Sector::RemoveListeners() { HighlightablePart::RemoveListeners(); }

SectorState Sector::StateOf(Timing::TimeState state) {
    switch (state) {
    case Timing::TimeState::PersonalBest: return SectorState::BestPersonal;
    case Timing::TimeState::OverallBest: return SectorState::BestOverall;
    default: return SectorState::Default;
    }
}

// Handles team data, timed data and no data in turn. The texture is set before painting in each
// case, because the per-line UpdateUI reads it to choose dashed or solid.
void Sector::UpdateUI() {
    auto* map = Map();
    if (auto team = std::dynamic_pointer_cast<Timing::SectorPerformerTeamVO>(data)) {
        texture = map ? map->GetSectorShaderTexture(team->State()) : nullptr;
        for (const auto& renderer : Renderers())
            if (auto* line = renderer.Get()) UpdateUI(*line, team->TeamColor());
        return;
    }
    if (auto sector = std::dynamic_pointer_cast<Timing::SectorTimeVO>(data)) {
        texture = nullptr;
        if (!map) return;
        auto look = map->GetSectorAsset(StateOf(sector->State()), SectorType);
        // A state without its own asset falls back to the default look for the same sector; if
        // that is missing too, the lines keep their colour.
        if (!look) look = map->GetSectorAsset(SectorState::Default, SectorType);
        if (!look) return;
        Paint(look->OverlayColour, 0);
        Flash(look->TextColour, look->BackgroundColour, look->OverlayColour);
        return;
    }
    texture = nullptr;
    // With no data the lines become fully transparent rather than being switched off.
    for (const auto& renderer : Renderers())
        if (auto* line = renderer.Get()) UpdateUI(*line, engine::Color32(0, 0, 0, 0));
}

void Sector::UpdateUI(engine::LineRenderer& renderer, engine::Color32 colour) {
    // Only a team sector whose state has a texture is dashed; the other cases clear the texture
    // first.
    renderer.SetDashed(texture != nullptr);
    HighlightablePart::UpdateUI(renderer, colour);
}

// Segment --------------------------------------------------------------------------------------------

Segment& Segment::SetData(std::shared_ptr<Timing::SegmentVO> value) {
    Replace(data, std::move(value));
    return *this;
}

void Segment::AddListeners() {
    HighlightablePart::AddListeners();
    if (data) Bind(data->OnStateChanged, this, &Segment::UpdateUI);
}

void Segment::RemoveListeners() { HighlightablePart::RemoveListeners(); }

void Segment::UpdateUI() {
    auto* map = Map();
    if (!map) return;
    // A segment without data is still drawn, with the look for None; hiding it is left to whoever
    // deactivates its object.
    const auto status = data ? data->Status() : StreamFeeds::TimingValueFlags::None;
    auto look = map->GetSegmentAsset(status);
    if (!look) look = map->GetSegmentAsset(StreamFeeds::TimingValueFlags::None);
    if (!look) return;
    Paint(look->OverlayColour, 0);
    Flash(look->TextColour, look->BackgroundColour, look->OverlayColour);
}

// SpeedTrap ------------------------------------------------------------------------------------------

void SpeedTrap::SetState(SpeedTrapState value) {
    if (value == state) return;
    state = value;
    auto* map = Map();
    // The asset is fetched only when the state changes, and without a map it becomes null.
    asset = map ? map->GetSpeedTrapAsset(value) : nullptr;
    Invalidate();
}

// Overrides the asset chosen by SetState until the next change of state.
void SpeedTrap::SetAsset(SpeedTrapAssetPtr value) {
    if (value == asset) return;
    asset = std::move(value);
    Invalidate();
}

void SpeedTrap::CommitProperties() {
    // Without an asset nothing is painted, so the lines keep their last colour.
    if (asset) {
        Paint(asset->OverlayColour, 0);
        Flash(asset->TextColour, asset->BackgroundColour, asset->OverlayColour);
    }
    CircuitPart::CommitProperties();
}

// CornerLabel ----------------------------------------------------------------------------------------

void CornerLabel::SetData(engine::Vector3 rotation) {
    // Skips changes shorter than about 0.00001 in total, since the length is compared squared.
    if ((rotation - targetRotation).sqrMagnitude() < 1e-10f) return;
    targetRotation = rotation;
    // Only the turn about y follows the camera; x and z keep their defaults. A default y of 90 and
    // a camera y of 30 give 120.
    engine::Transform::Of(gameObject())
        .SetLocalEulerAngles({defaultRotation.x, targetRotation.y + defaultRotation.y, defaultRotation.z});
}

void CornerLabel::HandleCameraRotation(const CameraRotationMessage& message) {
    SetData(message.CameraRotationInput().eulerAngles());
}

// Outer, StartPoint ----------------------------------------------------------------------------------

void Outer::CollectComponents() {
    CircuitPart::CollectComponents();
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) {
        const engine::Bounds bounds = renderer->bounds();
        // The rectangle is the footprint on the ground plane, so its second axis is z: a minimum
        // of (-5, 0, -3) and a size of (10, 1, 6) give (-5, -3, 10, 6). Without a renderer, Rect
        // is left unchanged.
        Rect = engine::Rect(bounds.min().x, bounds.min().z, bounds.size().x, bounds.size().z);
    }
}

engine::Transform* StartPoint::Transform() const { return gameObject().GetComponent<engine::Transform>(); }

} // namespace Korvane
