#include "display/grid/TypedCells.h"

#include "display/states/CatalogueLooks.h"

#include "engine/canvas/Image.h"
#include "engine/core/Format.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

#include <cmath>

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

engine::Color Role(std::string_view role) {
    return Quillory::Sprigo::UI::Look::Theme::Current().Colour(role);
}

} // namespace

// ---- flashing cells

template <class VO, class DisplayType> std::string FlashingCell<VO, DisplayType>::Shown() const {
    auto* flashable = Flashable();
    return flashable && flashable->Label ? flashable->Label->text() : std::string();
}

template <class VO, class DisplayType> void FlashingCell<VO, DisplayType>::Configure(DisplayType& component) {
    const float padding = Quillory::Sprigo::UI::Look::Theme::Current().Size("cell.padding") / 2;
    component.Flashable = &BuildFlashable(component.gameObject(), "cell", Alignment(), false, padding);
    SetLooks(component);
}

template class FlashingCell<Timing::TimeVO, TimeComponent>;
template class FlashingCell<Timing::TimeVO, TimeDiffComponent>;
template class FlashingCell<Timing::SpeedVO, SpeedComponent>;
template class FlashingCell<Timing::CountVO, CountComponent>;
template class FlashingCell<Timing::DeltaVO, DeltaComponent>;
template class FlashingCell<Timing::BackgroundVO, BackgroundComponent>;

// ---- time

void TimeCell::SetLooks(TimeComponent& component) {
    component.TimeAssets = CatalogueLooks::Get<TimeAssets>("looks-TimeAssets");
}

void TimeDiffCell::SetLooks(TimeDiffComponent& component) {
    component.CompareAssets = CatalogueLooks::Get<CompareAssets>("looks-CompareAssets");
}

void TimeDiffCell::UpdateUI(TimeDiffComponent& component, std::shared_ptr<Timing::TimeVO> value) {
    auto difference = std::dynamic_pointer_cast<Timing::TimeDiffVO>(value);
    // The component leaves its last difference up without one; the grid shows nothing instead.
    if (!difference)
        if (auto* flashable = Flashable(); flashable && flashable->Label) flashable->Label->SetText("");
    component.SetData(std::move(difference));
}

void SegmentCell::Configure(TimeComponent& component) {
    TimeCell::Configure(component);
    Built strip = Built(gameObject()).Child("Marks", Anchor::BottomBar, 3, {.left = 3, .right = 3, .bottom = 2});
    auto& marks = strip.Add<SegmentComponent>();
    marks.States = CatalogueLooks::Get<SegmentAssets>("looks-SegmentAssets");
    marks.BlockWidth = 4;
    marks.BlockSpacing = 1;
    marks_ = engine::Ref<SegmentComponent>(&marks);
}

void SegmentCell::AddListeners() {
    TimeCell::AddListeners();
    // Followed again at the next render.
    following_.Clear();
    followed_ = nullptr;
}

void SegmentCell::UpdateUI(TimeComponent& component, std::shared_ptr<Timing::TimeVO> value) {
    auto sector = std::dynamic_pointer_cast<Timing::SectorTimeVO>(value);
    if (sector != followed_) Follow(sector);
    TimeCell::UpdateUI(component, std::move(value));
    if (auto* marks = marks_.Get(); marks && sector) marks->SetSegmentVOs(sector->SegmentVOs());
}

// A new mini-sector, or a mark whose segment was replaced, renders the cell again.
void SegmentCell::Follow(const std::shared_ptr<Timing::SectorTimeVO>& sector) {
    following_.Clear();
    followed_ = sector;
    if (!followed_ || !Listening()) return;
    following_.Bind(followed_->OnSegmentDataChanged, this, &SegmentCell::Invalidate);
    if (followed_->SegmentVOs())
        for (const auto& holder : *followed_->SegmentVOs())
            if (holder) following_.Bind(holder->OnValueChanged, this, &SegmentCell::Invalidate);
}

void SpeedCell::SetLooks(SpeedComponent& component) {
    component.Assets = CatalogueLooks::Get<SpeedAssets>("looks-SpeedAssets");
}

void CountCell::SetLooks(CountComponent& component) {
    component.CountAssets = CatalogueLooks::Get<CountAssets>("looks-CountAssets");
}

void DeltaCell::SetLooks(DeltaComponent& component) {
    component.StateAssets = CatalogueLooks::Get<DeltaAssets>("looks-DeltaAssets");
}

void BackgroundCell::SetLooks(BackgroundComponent& component) {
    component.BackgroundAssets = CatalogueLooks::Get<BackgroundAssets>("looks-BackgroundAssets");
}

// ---- position and driver

void DriverInfoDataCell::Configure(GridPositionComponent& component) {
    component.PositionAssets = CatalogueLooks::Get<PositionAssets>("looks-PositionAssets");
    Built root(component.gameObject());
    const float padding = root.theme().Size("cell.padding");
    if (Part == Shows::Position) {
        component.PositionLabel = &root.Child("Number", Anchor::Fill).Label("", "cell", engine::TextAnchor::MiddleCenter);
        Built icon = root.Child("PitIcon", Anchor::CentredBox, root.theme().Size("icon.cell"));
        component.PositionIcon = &icon.Picture("icon/pit");
        icon.object().SetActive(false);
        return;
    }
    const float bar = root.theme().Size("column.teamBar");
    Built team = root.Child("TeamBar", Anchor::LeftColumn, bar);
    team.Background("surface");
    component.TeamIcon = team.object().GetComponent<engine::Image>();
    // Over the bar while the car is in the pit.
    Built overlay = root.Child("TeamBarOverlay", Anchor::LeftColumn, bar);
    overlay.Background("timing.inPit");
    component.TeamIconOverlay = overlay.object().GetComponent<engine::Image>();
    overlay.object().SetActive(false);
    Built text = root.Child("Text", Anchor::Fill, 0, {.left = padding + bar, .right = padding / 2});
    auto& label = text.Label("", "driver", engine::TextAnchor::MiddleLeft);
    if (Part == Shows::Team) {
        component.teamNameText = &label;
    } else {
        component.DriverLabel = &label;
        component.displayFullDriverName = Part == Shows::FullName;
    }
}

void DriverInfoDataCell::UpdateUI(GridPositionComponent& component, std::shared_ptr<Timing::PositionVO> value) {
    if (!value)
        if (auto* label = ShownLabel()) label->SetText("");
    // The position component rebinds on every set: only a new value is handed over.
    if (value != component.Data()) component.SetData(std::move(value));
}

engine::Text* DriverInfoDataCell::ShownLabel() const {
    auto* component = Display();
    if (!component) return nullptr;
    switch (Part) {
    case Shows::Position: return component->PositionLabel.Get();
    case Shows::Team: return component->teamNameText.Get();
    default: return component->DriverLabel.Get();
    }
}

std::string DriverInfoDataCell::Shown() const {
    auto* label = ShownLabel();
    return label ? label->text() : std::string();
}

// ---- stint

void StintCell::UpdateUI(CellLabel& label, const Timing::StintVO* value) {
    if (!value) return label.Show("", GridLooks::Plain().Text);
    switch (Part) {
    case Shows::Compound: {
        const std::string& compound = value->Compound();
        label.Show(compound.empty() ? std::string() : compound.substr(0, 1), GridLooks::Compound(compound));
        break;
    }
    case Shows::Length: label.Show(value->StintLength(), GridLooks::Plain().Text); break;
    case Shows::Best: label.Show(value->LapTimeBest(), GridLooks::Plain().Text); break;
    }
}

void StintCell::FollowEvents(Timing::StintVO& value) {
    Follows(value.OnCompoundChanged);
    Follows(value.OnUsedChanged);
    Follows(value.OnStintLengthChanged);
    Follows(value.OnLapTimeBestChanged);
    Follows(value.OnStateChanged);
}

engine::TextAnchor StintCell::Alignment() const {
    return Part == Shows::Compound ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleRight;
}

// ---- telemetry

namespace {

bool DrsOpen(StreamFeeds::DRSState state) {
    const auto bits = static_cast<int32_t>(state);
    return bits >= 0 && bits < 16 && (bits & static_cast<int32_t>(StreamFeeds::DRSState::Active)) != 0;
}

} // namespace

void DRSCell::UpdateUI(CellLabel& label, const Timing::TelemetryVO* value) {
    if (!value) return label.Show("", GridLooks::Plain().Text);
    label.Show("DRS", Role(DrsOpen(value->DrsState()) ? "flag.green" : "text.disabled"));
}

void DRSCell::FollowEvents(Timing::TelemetryVO& value) {
    Follows(value.OnDrsStateChanged);
}

void TelemetryCell::UpdateUI(CellLabel& label, const Timing::TelemetryVO* value) {
    if (!value) return label.Show("", GridLooks::Plain().Text);
    const int gear = static_cast<int>(value->Gear());
    const std::string gearText = gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear);
    label.Show(engine::Format("{0} km/h  {1}", static_cast<int>(std::lround(value->CarSpeed())), gearText),
               GridLooks::Plain().Text);
}

void TelemetryCell::FollowEvents(Timing::TelemetryVO& value) {
    Follows(value.OnCarSpeedChanged);
    Follows(value.OnGearChanged);
}

void SectorIndicatorCell::UpdateUI(CellLabel& label, const Timing::TimeVOCombined* value) {
    if (!value) return label.Show("", GridLooks::Plain().Text);
    std::string text;
    for (const auto& sector : {value->Sector1(), value->Sector2(), value->Sector3()}) {
        if (!text.empty()) text += "  ";
        text += sector && !sector->Text().empty() ? sector->Text() : "-";
    }
    label.Show(text, GridLooks::Plain().Text);
}

void SectorIndicatorCell::FollowEvents(Timing::TimeVOCombined& value) {
    Follows(value.OnSectorChanged);
}

// ---- insights

void InsightsTotalDataCell::UpdateUI(CellLabel& label, const Insights::InsightVO* value) {
    label.Show(value ? value->Text() : std::string(), GridLooks::Plain().Text);
}

void InsightsTotalDataCell::FollowEvents(Insights::InsightVO& value) {
    Follows(value.OnTextChanged);
}

} // namespace Korvane::Display
