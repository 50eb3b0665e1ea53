#include "display/grid/TypedCells.h"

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

// ---- time

void TimeDiffCell::UpdateUI(CellLabel& label, const Timing::TimeVO* value) {
    const auto* difference = dynamic_cast<const Timing::TimeDiffVO*>(value);
    if (!difference) return TimeCell::UpdateUI(label, value);
    // The colour follows the difference's own state, not only its text.
    label.Show(difference->Text(), GridLooks::Of(difference->State()).Text);
}

void TimeDiffCell::FollowEvents(Timing::TimeVO& value) {
    TimeCell::FollowEvents(value);
    if (auto* difference = dynamic_cast<Timing::TimeDiffVO*>(&value)) Follows(difference->OnStateChanged);
}

void SegmentCell::Awake() {
    TimeCell::Awake();
    Built marks = Built(gameObject()).Child("Marks", Anchor::BottomBar, 3, {.left = 3, .right = 3, .bottom = 2});
    marks.Row(1);
    markRow_ = engine::Ref<engine::GameObject>(&marks.object());
}

void SegmentCell::UpdateUI(CellLabel& label, const Timing::TimeVO* value) {
    TimeCell::UpdateUI(label, value);
    marks_.clear();
    const auto* sector = dynamic_cast<const Timing::SectorTimeVO*>(value);
    if (sector && sector->SegmentVOs())
        for (const auto& holder : *sector->SegmentVOs()) {
            const auto* segment = holder ? holder->Value().get() : nullptr;
            marks_.push_back(segment ? GridLooks::Of(segment->Status()).Background : GridLooks::Plain().Background);
        }
    auto* row = markRow_.Get();
    if (!row) return;
    while (markImages_.size() < marks_.size()) {
        Built mark = Built(*row).Cell("Mark" + std::to_string(markImages_.size()), 0, 0, true);
        mark.Background("line");
        markImages_.emplace_back(mark.object().GetComponent<engine::Image>());
    }
    for (std::size_t i = 0; i < markImages_.size(); ++i)
        if (auto* image = markImages_[i].Get()) {
            image->gameObject().SetActive(i < marks_.size());
            if (i < marks_.size() && image->color() != marks_[i]) image->SetColor(marks_[i]);
        }
}

void SegmentCell::FollowEvents(Timing::TimeVO& value) {
    TimeCell::FollowEvents(value);
    auto* sector = dynamic_cast<Timing::SectorTimeVO*>(&value);
    if (!sector) return;
    Follows(sector->OnSegmentDataChanged);
    if (sector->SegmentVOs())
        for (const auto& holder : *sector->SegmentVOs())
            if (holder) Follows(holder->OnValueChanged);
}

// ---- position and driver

void DriverInfoDataCell::UpdateUI(CellLabel& label, const Timing::PositionVO* value) {
    if (!value) {
        label.Show("", GridLooks::Plain().Text);
        label.ShowBar(Role("surface"));
        return;
    }
    // A car no longer racing shows in the secondary colour.
    const bool racing = value->IsOnTrack() || value->GetPositionState() == Timing::PositionState::Pit ||
                        value->GetPositionState() == Timing::PositionState::PitIn;
    const engine::Color colour = Role(racing ? "text.primary" : "text.secondary");
    switch (Part) {
    case Shows::Position:
        label.Show(value->PositionLabel() > 0 ? std::to_string(value->PositionLabel()) : std::string(), colour);
        break;
    case Shows::Driver: label.Show(value->DriverLabel(), colour); break;
    case Shows::FullName: label.Show(value->DriverFullName(), colour); break;
    case Shows::Team: label.Show(value->TeamName(), colour); break;
    }
    label.ShowBar(engine::Color(value->TeamColor()));
}

void DriverInfoDataCell::FollowEvents(Timing::PositionVO& value) {
    Follows(value.OnPositionLabelChanged);
    Follows(value.OnDriverLabelChanged);
    Follows(value.OnDriverFullNameChanged);
    Follows(value.OnTeamNameChanged);
    Follows(value.OnTeamColourChanged);
    Follows(value.OnPositionStateChanged);
}

engine::TextAnchor DriverInfoDataCell::Alignment() const {
    return Part == Shows::Position ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft;
}

std::string_view DriverInfoDataCell::FontRole() const {
    return Part == Shows::Position ? "cell" : "driver";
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
