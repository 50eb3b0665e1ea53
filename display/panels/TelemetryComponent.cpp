/*
 * Builds a telemetry panel in code and keeps its gauges, dials and indicators in step with one
 * bound telemetry object. Build lays out the cells and then looks up the readouts it has just
 * made; a panel laid out elsewhere gets the same lookup through CollectComponents. Change events
 * do not carry values to the readouts: they invalidate, and CommitProperties later reads the
 * current values through PopulateUI. Listeners are held only between enabling and disabling, and
 * SetData moves them when the telemetry is replaced.
 */
#include "display/panels/TelemetryComponent.h"

#include "display/panels/PanelCaption.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

using Common::UI::Components::Animations::FillableComponent;
using Common::UI::Components::Animations::TickerLabelComponent;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

// Finds the range by exact gauge name. Without a list or a matching entry the fill keeps the
// limits it already has, so a misspelt name passes silently.
void ApplyRange(FillableComponent& fill, const TelemetryGaugeRanges* ranges, std::string_view gauge) {
    const auto range = ranges ? ranges->Find([gauge](const GaugeRange& r) { return r.Gauge == gauge; }) : nullptr;
    if (!range) return;
    fill.ValueMinimum = range->ValueMinimum;
    fill.ValueMaximum = range->ValueMaximum;
    fill.FillMinimum = range->FillMinimum;
    fill.FillMaximum = range->FillMaximum;
}

// A gauge's track: the fill over it, in the gauge's colour, mapping the gauge's range.
template <class Gauge> void Track(Built track, std::string_view colour, const TelemetryGaugeRanges* ranges, std::string_view gauge) {
    track.Background("line");
    // The gauge sits on the track and its fillable on the child below, which is where the gauge's
    // FindReadout finds it.
    track.Add<Gauge>();
    Built fill = track.Child("Fill", Anchor::Fill);
    fill.Background(colour);
    auto& image = fill.Get<engine::Image>();
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar starts empty until a first value arrives.
    image.SetFillAmount(0);
    ApplyRange(fill.Add<FillableComponent>(), ranges, gauge);
}

} // namespace

void TelemetryComponent::Build(std::shared_ptr<const TelemetryGaugeRanges> ranges,
                               std::shared_ptr<const GearIndicatorStates> gears,
                               std::shared_ptr<const DrsIndicatorStates> drs) {
    Built panel(gameObject());
    panel.Column(4);
    const auto caption = [](Built cell, std::string key, std::string_view role = "footnote",
                            engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
        PanelCaption(cell, std::move(key), role, anchor);
    };

    Built top = panel.Cell("Top", 0, 36);
    top.Row(6);
    Built speed = top.Cell("Speed", 64);
    // The dial is added before its ticker label exists, so its link to the label is only certain
    // after FindReadouts at the end of Build.
    speed.Add<CarSpeedDialComponent>();
    speed.Label("0", "title", engine::TextAnchor::MiddleRight);
    speed.Add<TickerLabelComponent>();
    caption(top.Cell("Unit", 36), "Components.Telemetry.SpeedUnit");
    // This flexible cell takes the spare width and pushes the gear and DRS cells to the right
    // edge.
    top.Cell("Space").Flexible();
    caption(top.Cell("GearCaption", 36), "Components.Telemetry.Gear", "footnote", engine::TextAnchor::MiddleRight);
    Built gear = top.Cell("Gear", 28);
    auto& gearIndicator = gear.Add<GearIndicatorComponent>();
    gearIndicator.States = std::move(gears);
    // The indicator keeps a pointer to a flashable built on its own cell object, so the two belong
    // to the same part of the object tree.
    gearIndicator.flashableComponent = &BuildIndicatorFlashable(gear.object(), "title");
    Built drsCell = top.Cell("Drs", 44);
    auto& drsIndicator = drsCell.Add<DrsIndicatorComponent>();
    drsIndicator.States = std::move(drs);
    drsIndicator.flashableComponent = &BuildIndicatorFlashable(drsCell.object(), "banner");

    // One bar: its caption, the track with the fill, and for engine speed its counting number.
    const auto bar = [&]<class Gauge>(std::string name, std::string key, std::string_view colour, bool dial) {
        Built line = panel.Cell(name, 0, 16);
        line.Row(6);
        caption(line.Cell("Caption", 64), std::move(key));
        Track<Gauge>(line.Cell("Track").Flexible(), colour, ranges.get(), name);
        // The number cell is made even for bars without a dial, so the 48 units stay reserved and
        // all three tracks end at the same place.
        Built number = line.Cell("Number", 48);
        if (!dial) return;
        number.Add<EngineSpeedDialComponent>();
        number.Label("0", "cell", engine::TextAnchor::MiddleRight);
        number.Add<TickerLabelComponent>();
    };
    bar.operator()<EngineSpeedGuageComponent>("EngineSpeed", "Components.Telemetry.EngineSpeed", "telemetry.engineSpeed", true);
    bar.operator()<ThrottleGuageComponent>("Throttle", "Components.Telemetry.Throttle", "telemetry.throttle", false);
    bar.operator()<BrakeGuageComponent>("Brake", "Components.Telemetry.Brake", "telemetry.brake", false);
    // The car-speed bar underlines the top line.
    Built underline = panel.Cell("CarSpeed", 0, 3);
    Track<CarSpeedGuageComponent>(underline, "telemetry.carSpeed", ranges.get(), "CarSpeed");
    // The underline is created last and then moved up. In a panel that began empty, Top,
    // EngineSpeed, Throttle, Brake, CarSpeed becomes Top, CarSpeed, EngineSpeed, Throttle, Brake.
    underline.object().SetSiblingIndex(1);
    // Any earlier lookup ran before these children existed, so it has to be repeated here, and the
    // panel invalidated so that telemetry already bound reaches the new readouts.
    FindReadouts();
    Invalidate();
}

void TelemetryComponent::CollectComponents() {
    UIComponent::CollectComponents();
    FindReadouts();
}

// Inactive descendants are searched as well. After finding the gauges and dials it makes each one
// look for its own eased child, since they too may have been collected before that child was
// built.
void TelemetryComponent::FindReadouts() {
    auto& self = gameObject();
    BrakeGuage = self.GetComponentInChildren<BrakeGuageComponent>(true);
    ThrottleGuage = self.GetComponentInChildren<ThrottleGuageComponent>(true);
    EngineSpeedGuage = self.GetComponentInChildren<EngineSpeedGuageComponent>(true);
    CarSpeedGuage = self.GetComponentInChildren<CarSpeedGuageComponent>(true);
    EngineSpeedDial = self.GetComponentInChildren<EngineSpeedDialComponent>(true);
    CarSpeedDial = self.GetComponentInChildren<CarSpeedDialComponent>(true);
    DrsIndicator = self.GetComponentInChildren<DrsIndicatorComponent>(true);
    GearIndicator = self.GetComponentInChildren<GearIndicatorComponent>(true);
    // The casts give the differently typed gauges one common pointer type for the list; a missing
    // gauge becomes null and is skipped.
    for (GuageComponent* gauge : {static_cast<GuageComponent*>(BrakeGuage.Get()), static_cast<GuageComponent*>(ThrottleGuage.Get()),
                                  static_cast<GuageComponent*>(EngineSpeedGuage.Get()), static_cast<GuageComponent*>(CarSpeedGuage.Get())})
        if (gauge) gauge->FindReadout();
    for (DialComponent* dial : {static_cast<DialComponent*>(EngineSpeedDial.Get()), static_cast<DialComponent*>(CarSpeedDial.Get())})
        if (dial) dial->FindReadout();
}

void TelemetryComponent::SetData(Timing::TelemetryVOPtr value) {
    // The listeners are dropped while data_ still holds the old telemetry whose events they are
    // bound to.
    dataBindings_.Clear();
    data_ = std::move(value);
    // A disabled panel only stores the value; AddListeners binds to it later.
    if (isActiveAndEnabled()) Listen();
    Invalidate();
}

void TelemetryComponent::Listen() {
    // Clearing first makes a repeated call harmless: without it, SetData followed by AddListeners
    // could bind each event twice.
    dataBindings_.Clear();
    if (!data_) return;
    dataBindings_.Bind(data_->OnThrottleChanged, this, &TelemetryComponent::Invalidate);
    dataBindings_.Bind(data_->OnBrakeChanged, this, &TelemetryComponent::Invalidate);
    dataBindings_.Bind(data_->OnEngineSpeedChanged, this, &TelemetryComponent::Invalidate);
    dataBindings_.Bind(data_->OnGearChanged, this, &TelemetryComponent::Invalidate);
    dataBindings_.Bind(data_->OnCarSpeedChanged, this, &TelemetryComponent::Invalidate);
    dataBindings_.Bind(data_->OnDrsStateChanged, this, &TelemetryComponent::Invalidate);
}

void TelemetryComponent::AddListeners() {
    UIComponent::AddListeners();
    Listen();
    // Changes made while the panel was not listening went unnoticed, so the values are read
    // afresh.
    Invalidate();
}

void TelemetryComponent::RemoveListeners() {
    dataBindings_.Clear();
    UIComponent::RemoveListeners();
}

void TelemetryComponent::OnDestroy() {
    UIComponent::OnDestroy();
    // Lets go of the telemetry as well as its listeners when the panel is destroyed.
    SetData(nullptr);
}

void TelemetryComponent::CommitProperties() {
    UIComponent::CommitProperties();
    PopulateUI();
}

void TelemetryComponent::PopulateUI() {
    // With no telemetry the readouts keep their last values instead of dropping to zero.
    if (!data_) return;
    // The brake is shown as on or off: 1 fills the gauge and 0 empties it under the default range
    // of 0 to 1.
    if (auto* gauge = BrakeGuage.Get()) gauge->SetValue(data_->Brake() ? 1.f : 0.f);
    if (auto* gauge = ThrottleGuage.Get()) gauge->SetValue(data_->Throttle());
    if (auto* gauge = EngineSpeedGuage.Get()) gauge->SetValue(data_->EngineSpeed());
    // The dial takes the same value as the gauge, so the number and the bar agree on their target.
    if (auto* dial = EngineSpeedDial.Get()) dial->SetValue(data_->EngineSpeed());
    if (auto* gauge = CarSpeedGuage.Get()) gauge->SetValue(data_->CarSpeed());
    if (auto* dial = CarSpeedDial.Get()) dial->SetValue(data_->CarSpeed());
    // The indicators take only a value that differs from theirs (or their first).
    if (auto* drs = DrsIndicator.Get()) drs->SetValue(data_->DrsState());
    if (auto* gear = GearIndicator.Get()) gear->SetValue(data_->Gear());
}

} // namespace Korvane::Display
