/*
 * Fills grid cells with display components: Configure builds the parts and assigns catalogue
 * looks, UpdateUI passes a value on, and Shown reads back the text on display. The time, speed,
 * count, delta and background cells share one flashing build and differ in their looks. The
 * mini-sector cell adds a strip of marks that can widen its column and follows its sector's
 * changes itself. The driver, telemetry, sector-board and total cells lay out their own labels and
 * icons.
 */
#include "display/grid/TypedCells.h"

#include "display/panels/PanelCaption.h"
#include "display/states/CatalogueLooks.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/flashable/OverlayText.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

// ---- flashing cells

template <class VO, class DisplayType> std::string FlashingCell<VO, DisplayType>::Shown() const {
    // A cell whose flashable or label is not there yet reads as empty text.
    auto* flashable = Flashable();
    return flashable && flashable->Label ? flashable->Label->text() : std::string();
}

template <class VO, class DisplayType> void FlashingCell<VO, DisplayType>::Configure(DisplayType& component) {
    // Half the theme's padding: a theme value of 8 gives 4.
    const float padding = Quillory::Sprigo::UI::Look::Theme::Current().Size("cell.padding") / 2;
    // The flashable is in place before SetLooks runs, so a cell's own SetLooks can count on it.
    component.Flashable = &BuildFlashable(component.gameObject(), "cell", Alignment(), false, padding);
    SetLooks(component);
}

// The member templates are defined in this source file, so each pairing used elsewhere needs its
// instantiation here. A new pairing without one fails to link.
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
    // A plain time is no difference: the cast gives null, the label is emptied, and null is handed
    // on to the component.
    auto difference = std::dynamic_pointer_cast<Timing::TimeDiffVO>(value);
    // The component leaves its last difference up without one; the grid shows nothing instead.
    if (!difference)
        if (auto* flashable = Flashable(); flashable && flashable->Label) flashable->Label->SetText("");
    component.SetData(std::move(difference));
}

void SegmentCell::Configure(TimeComponent& component) {
    // The base builds the time display first; the marks are an extra child of the same cell.
    TimeCell::Configure(component);
    Built strip = Built(gameObject())
                      .Child("Marks", Anchor::BottomBar, 3, {.left = MarksMargin, .right = MarksMargin, .bottom = 2});
    auto& marks = strip.Add<SegmentComponent>();
    marks.States = CatalogueLooks::Get<SegmentAssets>("looks-SegmentAssets");
    marks.BlockWidth = 8;
    marks.BlockSpacing = 2;
    marks_ = engine::Ref<SegmentComponent>(&marks);
    // The strip reports its width through this event, which is how the number of marks comes to
    // affect the column.
    marks.OnWidthChange.AddListener(this, &SegmentCell::HandleMarksWidth);
    // Looked up while the cell is surely in place, because HandleMarksWidth needs the container
    // after the cell itself may be gone.
    container_ = engine::Ref<ColumnContainer>(gameObject().GetComponentInParent<ColumnContainer>(true));
}

void SegmentCell::HandleMarksWidth(float width) {
    // The margin counts on both sides: marks 48 wide with a margin of 4 would need 56.
    const float needed = width + 2 * MarksMargin;
    auto* column = GetColumnConfiguration();
    // The column only grows here. The check also ends the cycle: rebuilt cells that report the
    // same width find it equal to the minimum and stop.
    if (!column || needed <= column->MinimumWidth()) return;
    // The new minimum rebuilds this column's cells in every strip, this one too: only the container
    // taken beforehand is used after it.
    auto container = container_;
    // The preferred width goes first, so the rebuild set off by the new minimum already finds it.
    column->SetPreferredWidth(needed);
    column->SetMinimumWidth(needed);
    // The reference is asked again after the rebuild, as the container may be gone too. Both its
    // size and its layout depend on the new width.
    if (auto* strip = container.Get()) {
        strip->InvalidateSize();
        strip->InvalidateLayout();
    }
}

void SegmentCell::AddListeners() {
    TimeCell::AddListeners();
    // Followed again at the next render.
    following_.Clear();
    // With the sector forgotten, the next one UpdateUI gets differs from it and so reaches Follow,
    // even when it is the same object as before.
    followed_ = nullptr;
    followedMarks_ = nullptr;
}

void SegmentCell::UpdateUI(TimeComponent& component, std::shared_ptr<Timing::TimeVO> value) {
    // A time that is not a sector time is still shown as a time, but has no marks to follow.
    auto sector = std::dynamic_pointer_cast<Timing::SectorTimeVO>(value);
    const auto shownMarks = sector ? sector->SegmentVOs() : nullptr;
    // Another sector, another list of marks or more of them: follow what is shown now.
    if (sector != followed_ || shownMarks != followedMarks_ || (shownMarks && shownMarks->size() != followedCount_)) Follow(sector);
    // The value is moved away here; the sector pointer holds its own share, so the marks can still
    // be read from it below.
    TimeCell::UpdateUI(component, std::move(value));
    if (auto* marks = marks_.Get(); marks && sector) marks->SetSegmentVOs(sector->SegmentVOs());
}

// A new mini-sector, or a mark whose segment was replaced, renders the cell again.
void SegmentCell::Follow(const std::shared_ptr<Timing::SectorTimeVO>& sector) {
    // Old bindings go first, so an earlier sector no longer renders this cell and one followed
    // again is not bound twice.
    following_.Clear();
    followed_ = sector;
    followedMarks_ = sector ? sector->SegmentVOs() : nullptr;
    // The count is kept because a list can grow in place. When the same list goes from 6 to 7
    // marks its pointer is unchanged, and only the count tells UpdateUI to bind the new one.
    followedCount_ = followedMarks_ ? followedMarks_->size() : 0;
    // What is shown is recorded even while the cell does not listen. AddListeners clears the
    // record, so the bindings are made at a render after it.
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
    // Part must be set before this runs, as it decides which objects are built. The position part
    // is a number and a pit icon, and returns before the team bar and name are made.
    if (Part == Shows::Position) {
        component.PositionLabel = &root.Child("Number", Anchor::Fill).Label("", "cell", engine::TextAnchor::MiddleCenter);
        Built icon = root.Child("PitIcon", Anchor::CentredBox, root.theme().Size("icon.cell"));
        component.PositionIcon = &icon.Picture("icon/pit");
        // Starts hidden, since the icon belongs to a car in the pit and not to the plain number.
        icon.object().SetActive(false);
        return;
    }
    const float bar = root.theme().Size("column.teamBar");
    Built team = root.Child("TeamBar", Anchor::LeftColumn, bar);
    team.Background("surface");
    // Fetched after Background, which supplies the image the component is to colour.
    component.TeamIcon = team.object().GetComponent<engine::Image>();
    // Over the bar while the car is in the pit.
    Built overlay = root.Child("TeamBarOverlay", Anchor::LeftColumn, bar);
    overlay.Background("timing.inPit");
    component.TeamIconOverlay = overlay.object().GetComponent<engine::Image>();
    overlay.object().SetActive(false);
    // The text starts clear of the team bar: a padding of 8 and a bar of 4 give a left inset of 12
    // and a right one of 4.
    Built text = root.Child("Text", Anchor::Fill, 0, {.left = padding + bar, .right = padding / 2});
    auto& label = text.Label("", "driver", engine::TextAnchor::MiddleLeft);
    // One label is built, and Part decides which of the component's fields gets it. The field for
    // the other use stays unset, which is why ShownLabel chooses by Part as well.
    if (Part == Shows::Team) {
        component.teamNameText = &label;
    } else {
        component.DriverLabel = &label;
        // The short and the full driver name share a label and differ by this flag alone.
        component.displayFullDriverName = Part == Shows::FullName;
    }
}

void DriverInfoDataCell::UpdateUI(GridPositionComponent& component, std::shared_ptr<Timing::PositionVO> value) {
    // The label is emptied here for a missing value, so a reused cell does not keep the last
    // driver's text.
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
    // Both driver-name parts end here, matching the label that Configure gave them.
    default: return component->DriverLabel.Get();
    }
}

std::string DriverInfoDataCell::Shown() const {
    auto* label = ShownLabel();
    return label ? label->text() : std::string();
}

// ---- telemetry

namespace {

// Accepts null and a flashable without an overlay or label, so callers can pass on whatever they
// found.
std::string OverlayText(const FlashableComponent* flashable) {
    auto* overlay = flashable && flashable->Overlay ? flashable->Overlay->Label() : nullptr;
    return overlay ? overlay->text() : std::string();
}

} // namespace

void DRSCell::Configure(DrsIndicatorCellComponent& component) {
    component.States = CatalogueLooks::Get<DrsIndicatorStates>("looks-DrsIndicatorStates");
    // This cell's text sits on the flashable's overlay, so Shown reads it there and not from a
    // label of the flashable.
    component.flashableComponent = &BuildIndicatorFlashable(component.gameObject(), "footnote");
}

std::string DRSCell::Shown() const {
    auto* component = Shows();
    return component ? OverlayText(component->flashableComponent.Get()) : std::string();
}

void TelemetryCell::Configure(TelemetryComponent& component) {
    using Common::UI::Components::Animations::TickerLabelComponent;
    Built cell(component.gameObject());
    const float padding = cell.theme().Size("cell.padding");
    cell.Row(4, {.left = padding, .right = padding});
    // Speed is the flexible part, next to the unit and gear cells with their set widths of 36 and
    // 24.
    Built speed = cell.Cell("Speed").Flexible();
    speed.Add<CarSpeedDialComponent>();
    // The label must sit on the same object as the dial, because Shown looks for the text on the
    // dial's own object.
    speed.Label("0", "cell", engine::TextAnchor::MiddleRight);
    speed.Add<TickerLabelComponent>();
    PanelCaption(cell.Cell("Unit", 36), "Components.Telemetry.SpeedUnit", "footnote", engine::TextAnchor::MiddleLeft);
    Built gear = cell.Cell("Gear", 24);
    auto& indicator = gear.Add<GearIndicatorComponent>();
    indicator.States = CatalogueLooks::Get<GearIndicatorStates>("looks-GearIndicatorStates");
    indicator.flashableComponent = &BuildIndicatorFlashable(gear.object(), "cell");
}

std::string TelemetryCell::Shown() const {
    auto* component = Shows();
    if (!component) return {};
    auto* dial = component->CarSpeedDial.Get();
    auto* speed = dial ? dial->gameObject().GetComponent<engine::Text>() : nullptr;
    auto* gear = component->GearIndicator.Get();
    // The space is added even when a part is missing: speed 280 in gear 7 reads "280 7", and
    // without a gear text "280 ".
    return (speed ? speed->text() : std::string()) + " " + OverlayText(gear ? gear->flashableComponent.Get() : nullptr);
}

// ---- sector boards

void SectorIndicatorCell::Configure(SectorIndicatorComponentContainer& component) {
    component.Build(CatalogueLooks::Get<TimeBoardAssets>("looks-TimeBoardAssets"));
}

std::string SectorIndicatorCell::Shown() const {
    auto* component = Shows();
    if (!component) return {};
    std::string shown;
    for (auto* board : component->SectorsComponents()) {
        // Each board adds at least a dash, so from the second board on the text is not empty and
        // gets its separator.
        if (!shown.empty()) shown += " ";
        auto* sector = board->Data().get();
        // A board without data or text keeps its place as a dash, so the order of the sectors
        // stays readable: "28.1 - 30.2" has no second time.
        shown += sector && !sector->Text().empty() ? sector->Text() : "-";
    }
    return shown;
}

// ---- insights

void InsightsTotalDataCell::Configure(InsightsTotalComponent& component) {
    const float padding = Quillory::Sprigo::UI::Look::Theme::Current().Size("cell.padding");
    Built label = Built(component.gameObject()).Child("Label", Anchor::Fill, 0, {.left = padding, .right = padding});
    // Right-aligned, so totals of different lengths line up at their last character.
    component.TotalLabel = &label.Label("", "cell", engine::TextAnchor::MiddleRight);
}

std::string InsightsTotalDataCell::Shown() const {
    auto* component = Shows();
    // Before the component or its label exists, the total reads as empty text.
    auto* label = component ? component->TotalLabel.Get() : nullptr;
    return label ? label->text() : std::string();
}

} // namespace Korvane::Display
