/*
 * Builds the driver cards, the team panel and the interval arrow in code and registers each
 * builder under a name. A builder receives a root object, lays out cells on it, adds the renderer
 * and points the renderer's references at the parts it made. The cards share the helpers for the
 * head, captions, value lines and time cells. Captions stand over their values only because both
 * lines use the same column width, gap and leading flexible space, so these have to change
 * together.
 */
#include "display/panels/PanelPrototypes.h"

#include "display/panels/DriverRenderers.h"
#include "display/panels/OffsetTeamInfoComponent.h"
#include "display/panels/PanelCaption.h"
#include "display/states/CatalogueLooks.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/animations/TintableImageComponent.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/effects/MoveToIn.h"
#include "ui/effects/arrows/Arrow.h"
#include "ui/builder/Built.h"
#include "ui/kit/SimpleToggleComponent.h"
#include "ui/look/KitLooks.h"

namespace Korvane::Display {

namespace {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

// The width of a time in the cards' columns: "1:26.209" in the cell font with its padding.
constexpr float ValueWidth = 62;

// The key is not checked against the type here, so the two must be chosen together; the calls
// below use "looks-" followed by the type's name.
template <class Looks> std::shared_ptr<const Looks> Looked(const char* key) { return CatalogueLooks::Get<Looks>(key); }

// A time cell: its flashable label right-aligned in the cell font.
template <class C> C& TimeCell(Built cell, engine::TextAnchor alignment = engine::TextAnchor::MiddleRight) {
    auto& component = cell.Add<C>();
    component.Alignment = alignment;
    // A type derived from TimeDiffComponent gets the comparison looks, another type the time
    // looks. The choice is made at compile time, so C needs only the asset member that its own
    // branch names.
    if constexpr (std::is_base_of_v<TimeDiffComponent, C>) {
        component.CompareAssets = Looked<CompareAssets>("looks-CompareAssets");
    } else {
        component.TimeAssets = Looked<TimeAssets>("looks-TimeAssets");
    }
    return component;
}

// The battle-mode switch: its word on a pill tinted on while the battle mode is asked for.
OnOffButton& BattleModeSwitch(Built cell) {
    // Kept inactive while its parts are added and activated at the end, so that the switch first
    // becomes active with pill, button and toggle in place.
    cell.object().SetActive(false);
    Built pill = cell.Child("Pill", Anchor::Fill, 0, {.top = 3, .bottom = 3});
    pill.Background("control.off");
    Quillory::Sprigo::UI::Look::ApplyKitLook(pill.Add<Common::UI::Components::Animations::TintableImageComponent>());
    PanelCaption(pill.Child("Word", Anchor::Fill), "Components.Panel.BattleMode", "footnote", engine::TextAnchor::MiddleCenter);
    Built hit = cell.Child("Button", Anchor::Fill);
    // Fully transparent but still a raycast target: the click area fills the whole cell, including
    // the strips of 3 above and below the visible pill.
    hit.Background("#00000000").Get<engine::Image>().SetRaycastTarget(true);
    hit.Add<engine::Button>();
    hit.Add<Common::UI::Components::Inputs::SimpleButtonComponent>();
    Quillory::Sprigo::UI::Look::ApplyKitLook(cell.Add<Common::UI::Components::Inputs::SimpleToggleComponent>());
    // Sits on the cell, above the button's object. FindRemoveButton relies on this parent to tell
    // the switch's button from the remove button.
    auto& onOff = cell.Add<OnOffButton>();
    cell.object().SetActive(true);
    return onOff;
}

// The head of a card: team stripe, position and three-letter label (when it shows the driver), the
// compound badge, the battle-mode switch of a telemetry card and the remove button (a close icon).
template <class R> void CardHead(R& renderer, Built line, bool withDriver) {
    line.Row(4, {.right = 4});
    // The driver-info card passes true. A telemetry card passes false, gets no stripe, position or
    // label, and its PositionComponent is not set here.
    if (withDriver) {
        Built stripe = line.Cell("Team", "column.teamBar");
        stripe.Background("line");
        Built position = line.Cell("Position", "column.position");
        auto& component = position.Add<PositionComponent>();
        component.PositionAssets = Looked<PositionAssets>("looks-PositionAssets");
        component.PositionLabel = &position.Label("", "driver", engine::TextAnchor::MiddleCenter);
        // The stripe's own image serves as the team icon, so the position component reaches it
        // without a separate picture.
        component.TeamIcon = &stripe.Get<engine::Image>();
        component.DriverLabel = &line.Cell("Driver", "column.driver").Label("", "driver");
        renderer.PositionComponent = &component;
    }
    Built badge = line.Cell("Compound", 24);
    auto& compound = badge.Add<CurrentStintComponent>();
    compound.Build(Looked<TyreCompoundStateAssets>("looks-TyreCompoundStateAssets"));
    renderer.CompoundComponent = &compound;
    // Takes up the free width and so pushes what follows to the right end.
    line.Cell("Space").Flexible();
    // Decided at compile time because DriverInfoItemRenderer declares no BattleModeButton; an
    // ordinary if would not compile for it.
    if constexpr (std::is_same_v<R, TelemetryItemRenderer>) renderer.BattleModeButton = &BattleModeSwitch(line.Cell("BattleMode", 56));
    Built remove = line.Cell("Remove", 24);
    remove.Background("#00000000").Get<engine::Image>().SetRaycastTarget(true);
    remove.Add<engine::Button>();
    // The inset of 4 on each side leaves an icon 16 wide in the cell of 24, while the whole cell
    // takes the click.
    remove.Child("Icon", Anchor::Fill, 0, {.left = 4, .right = 4, .top = 4, .bottom = 4}).Picture("icon/close", "text.secondary");
    renderer.RemoveDriverButton = &remove.Add<Common::UI::Components::Inputs::SimpleButtonComponent>();
}

// Captions over a line of values, right-aligned in columns of the time width.
void Captions(Built column, std::initializer_list<const char*> keys) {
    // The flexible space puts the columns against the right edge: two keys take 62 + 4 + 62 = 128
    // there. Each key names its cell and also selects the caption's text.
    Built line = column.Cell("Captions", 0, 14);
    line.Row(4);
    line.Cell("Space").Flexible();
    for (const char* key : keys) PanelCaption(line.Cell(key, ValueWidth), key, "footnote", engine::TextAnchor::MiddleRight);
}

Built Values(Built column, const char* name) {
    Built line = column.Cell(name, 0, 22);
    line.Row(4);
    return line;
}

// A line of values under the captions: the columns from the right, a space on the left.
Built ValueColumns(Built column, const char* name) {
    // Same gap and same leading space as in Captions, so the nth column from the right lies under
    // the nth caption from the right.
    Built line = Values(column, name);
    line.Cell("Space").Flexible();
    return line;
}

// The car data of a card: gauges, dials and indicators.
void TelemetryPanel(DriverDataItemRenderer& renderer, Built card, float height) {
    Built telemetry = card.Cell("Telemetry", 0, height);
    auto& panel = telemetry.Add<TelemetryComponent>();
    panel.Build(Looked<TelemetryGaugeRanges>("looks-TelemetryGaugeRanges"), Looked<GearIndicatorStates>("looks-GearIndicatorStates"),
                Looked<DrsIndicatorStates>("looks-DrsIndicatorStates"));
    renderer.TelemetryComponent = &panel;
}

void BuildCompactTelemetry(TelemetryItemRenderer& renderer, Built card) {
    TelemetryPanel(renderer, card, 100);
    Captions(card, {"Components.Panel.LastLap", "Components.Panel.BestLap"});
    Built times = ValueColumns(card, "Times");
    renderer.LapTimeComponent = &TimeCell<LapTimeComponent>(times.Cell("LapTime", ValueWidth));
    renderer.BestLapTimeComponent = &TimeCell<BestLapTimeComponent>(times.Cell("BestLap", ValueWidth));
    Built diffs = ValueColumns(card, "Differences");
    renderer.LaptimeDiffComponent = &TimeCell<LaptimeDiffComponent>(diffs.Cell("LapTimeDiff", ValueWidth));
    // Left empty on purpose of alignment: it holds the best-lap column. Without it the lap-time
    // difference would move 62 + 4 = 66 to the right and stand under the best lap.
    diffs.Cell("BestLapDiff", ValueWidth);
}

// The telemetry card; the compact one, for half the width beside a second driver, keeps the laps and
// leaves the sectors out.
void BuildTelemetryRenderer(engine::GameObject& root, bool compact) {
    Built card(root);
    // Both variants stack the same five lines (head, telemetry, captions, times, differences), 24
    // + 100 + 14 + 22 + 22 = 182 high before gaps and padding; the compact one differs in its
    // columns.
    card.Flexible().Background("surface").Column(6, {.left = 8, .right = 8, .top = 6, .bottom = 8});
    auto& renderer = card.Add<TelemetryItemRenderer>();
    CardHead(renderer, card.Cell("Head", 0, 24), false);
    if (compact) return BuildCompactTelemetry(renderer, card);
    TelemetryPanel(renderer, card, 100);
    // The order of the keys must match the order of the cells in the two value lines below, since
    // only position links a caption to its value.
    Captions(card, {"Components.Panel.LastLap", "Components.Panel.BestLap", "Components.Panel.Sector1",
                    "Components.Panel.Sector2", "Components.Panel.Sector3"});
    Built times = ValueColumns(card, "Times");
    renderer.LapTimeComponent = &TimeCell<LapTimeComponent>(times.Cell("LapTime", ValueWidth));
    renderer.BestLapTimeComponent = &TimeCell<BestLapTimeComponent>(times.Cell("BestLap", ValueWidth));
    renderer.SectorTime1 = &TimeCell<SectorTimeComponent>(times.Cell("Sector1", ValueWidth));
    renderer.SectorTime2 = &TimeCell<SectorTimeComponent>(times.Cell("Sector2", ValueWidth));
    renderer.SectorTime3 = &TimeCell<SectorTimeComponent>(times.Cell("Sector3", ValueWidth));
    Built diffs = ValueColumns(card, "Differences");
    renderer.LaptimeDiffComponent = &TimeCell<LaptimeDiffComponent>(diffs.Cell("LapTimeDiff", ValueWidth));
    // Empty again, to keep the lap-time difference in the first of the five columns.
    diffs.Cell("BestLapDiff", ValueWidth);
    renderer.Sector1DiffComponent = &TimeCell<SectorDiffComponent>(diffs.Cell("Sector1Diff", ValueWidth));
    renderer.Sector2DiffComponent = &TimeCell<SectorDiffComponent>(diffs.Cell("Sector2Diff", ValueWidth));
    renderer.Sector3DiffComponent = &TimeCell<SectorDiffComponent>(diffs.Cell("Sector3Diff", ValueWidth));
}

// The comparison card: a line per difference, its caption on the outer side.
void BuildCompareRenderer(engine::GameObject& root, bool leftToRight) {
    Built card(root);
    card.Flexible().Background("surface").Column(2, {.left = 8, .right = 8, .top = 6, .bottom = 6});
    auto& renderer = card.Add<DataCompareItemRenderer>();
    renderer.leftToRightAlignment = leftToRight;
    // The component type appears only in the return type and cannot be deduced, hence the explicit
    // operator() calls below. The key serves as the line's name and as its caption.
    const auto line = [&]<class C>(const char* key) -> C& {
        Built row = Values(card, key);
        // With leftToRight the caption comes first and the value is right-aligned; otherwise the
        // order and both alignments are mirrored, so the values of the two cards face each other.
        const auto alignment = leftToRight ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
        if (leftToRight) PanelCaption(row.Cell("Caption", 0, 0, true), key);
        auto& component = TimeCell<C>(row.Cell("Value", "column.time"), alignment);
        if (!leftToRight) PanelCaption(row.Cell("Caption", 0, 0, true), key, "footnote", engine::TextAnchor::MiddleRight);
        return component;
    };
    renderer.LaptimeDiffComponent = &line.operator()<LaptimeDiffComponent>("Components.Panel.LastLap");
    renderer.BestLaptimeDiffComponent = &line.operator()<BestLaptimeDiffComponent>("Components.Panel.BestLap");
    renderer.Sector1DiffComponent = &line.operator()<SectorDiffComponent>("Components.Panel.Sector1");
    renderer.Sector2DiffComponent = &line.operator()<SectorDiffComponent>("Components.Panel.Sector2");
    renderer.Sector3DiffComponent = &line.operator()<SectorDiffComponent>("Components.Panel.Sector3");
    // The badge on the inner side, next to the values.
    Built tyre = Values(card, "Tyre");
    // The space goes before the badge on the left card and after it on the right one; exactly one
    // of the two tests adds it.
    if (leftToRight) tyre.Cell("Space").Flexible();
    auto& compound = tyre.Cell("Compound", 22).Add<CurrentStintComponent>();
    compound.Build(Looked<TyreCompoundStateAssets>("looks-TyreCompoundStateAssets"));
    renderer.CompoundComponent = &compound;
    if (!leftToRight) tyre.Cell("Space").Flexible();
}

// The driver's card; the compact one, beside a second driver, keeps the last lap only.
void BuildDriverInfoRenderer(engine::GameObject& root, bool compact) {
    Built card(root);
    card.Flexible().Background("raised").Column(4, {.left = 8, .right = 8, .top = 6, .bottom = 8});
    auto& renderer = card.Add<DriverInfoItemRenderer>();
    CardHead(renderer, card.Cell("Driver", 0, 28), true);
    // The number of captions must follow the number of value columns. With one caption over two
    // columns, "LastLap" would stand over the best lap, because both lines fill from the right.
    if (compact) {
        Captions(card, {"Components.Panel.LastLap"});
    } else {
        Captions(card, {"Components.Panel.LastLap", "Components.Panel.BestLap"});
    }
    Built times = ValueColumns(card, "Times");
    renderer.LapTimeComponent = &TimeCell<LapTimeComponent>(times.Cell("LapTime", ValueWidth));
    if (!compact) renderer.BestLapTimeComponent = &TimeCell<BestLapTimeComponent>(times.Cell("BestLap", ValueWidth));
}

void BuildTeamOffsetRenderer(engine::GameObject& root) {
    Built card(root);
    card.Flexible().Background("surface");
    auto& renderer = card.Add<TeamOffsetItemRenderer>();
    Built panel = card.Child("Team", Anchor::Fill);
    auto& team = panel.Add<OffsetTeamInfoComponent>();
    team.Build();
    // Set directly here; the renderer's CollectComponents also looks the panel up among its
    // children, which is why it must stay below the root.
    renderer.OffsetTeamInfoComponent = &team;
}

// One arrow of a strip: a chevron pointing right (the right-hand strip mirrors it), transparent until
// its strip plays.
void BuildIntervalArrow(engine::GameObject& root) {
    Built(root).Picture("icon/chevron-right", "text.primary");
    root.AddComponent<engine::CanvasGroup>();
    // Does not play when created; the arrow waits until its movement is started.
    root.AddComponent<Quillory::Sprigo::UI::Effects::MoveToIn>().PlayImmadiately = false;
    root.AddComponent<Quillory::Sprigo::UI::Effects::ArrowEffects::Arrow>();
}

} // namespace

// Stores builders only; a card is made when its builder is run. The suffixes ".Compact" and
// ".Left" select the same renderer class built with the flag set to true, so a variant differs in
// its parts and layout, not in its type. Whoever requests a prototype must use exactly these
// names.
void RegisterPanelPrototypes() {
    using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
    PrototypeRegistry::Register("TelemetryItemRenderer", [](engine::GameObject& root) { BuildTelemetryRenderer(root, false); });
    PrototypeRegistry::Register("TelemetryItemRenderer.Compact", [](engine::GameObject& root) { BuildTelemetryRenderer(root, true); });
    PrototypeRegistry::Register("DataCompareItemRenderer", [](engine::GameObject& root) { BuildCompareRenderer(root, false); });
    PrototypeRegistry::Register("DataCompareItemRenderer.Left", [](engine::GameObject& root) { BuildCompareRenderer(root, true); });
    PrototypeRegistry::Register("DriverInfoItemRenderer", [](engine::GameObject& root) { BuildDriverInfoRenderer(root, false); });
    PrototypeRegistry::Register("DriverInfoItemRenderer.Compact", [](engine::GameObject& root) { BuildDriverInfoRenderer(root, true); });
    PrototypeRegistry::Register("TeamOffsetItemRenderer", BuildTeamOffsetRenderer);
    PrototypeRegistry::Register(IntervalArrowPrototype, BuildIntervalArrow);
}

} // namespace Korvane::Display
