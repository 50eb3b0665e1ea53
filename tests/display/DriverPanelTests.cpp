// The driver panels on a simulated frame clock: the gauges' value mapping, clamping and easing, the
// telemetry readouts and indicator looks by value, which driver each side of a two-driver group shows
// as the selection changes, when a comparison group is rebuilt, the driver card's texts and its
// remove button, the team panel's pictures, the legend's analytics record, and progress lines that
// repaint on a race-state announcement.
#include "display/banners/RaceStateNotificationComponent.h"
#include "display/banners/SessionProgressComponent.h"
#include "display/legend/LegendComponent.h"
#include "display/panels/BattleModeStateChangeMessage.h"
#include "display/panels/DriverRenderers.h"
#include "display/panels/OffsetTeamInfoComponent.h"
#include "display/panels/TwoDriverDataGroups.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"
#include "ui/flashable/OverlayText.h"
#include "model/DriverMessages.h"
#include "shell/common/AnalyticsRecords.h"
#include "tests/display/ContentTexts.h"
#include "tests/display/DisplayCellFixture.h"
#include "tests/framework/ContextTestSupport.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/effects/arrows/AnimateCar.h"

#include <cmath>

using namespace Korvane::Display;
using namespace Korvane::Timing;
using namespace displaytests;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Messaging::MessageDispatcher;
using StreamFeeds::DRSState;
using StreamFeeds::GearName;

namespace {

// Adds a gauge builder and a message recorder to the cell fixture. GoogleTest makes a fresh
// fixture for each test, so sent starts empty and a test can count its messages from zero.
struct Panels : DisplayCells {
    // A gauge over a filled image whose fillable maps these ranges.
    template <class Gauge> Gauge& MakeGauge(GaugeRange range) {
        // The cell stays inactive until the filled image, its fillable and the gauge are in place,
        // so activation finds a complete hierarchy. Nothing here assigns the gauge's Readout, so
        // the gauge has to find it among its children by itself.
        Built cell = Built(root).Child("Gauge", Anchor::Fill);
        cell.object().SetActive(false);
        Built fill = cell.Child("Fill", Anchor::Fill);
        fill.Background("line");
        fill.Get<engine::Image>().SetType(engine::Image::Type::Filled);
        auto& fillable = fill.Add<Korvane::Common::UI::Components::Animations::FillableComponent>();
        fillable.ValueMinimum = range.ValueMinimum;
        fillable.ValueMaximum = range.ValueMaximum;
        fillable.FillMinimum = range.FillMinimum;
        fillable.FillMaximum = range.FillMaximum;
        auto& gauge = cell.Add<Gauge>();
        cell.object().SetActive(true);
        return gauge;
    }
    // Reads the amount the image draws rather than the value the gauge was given, so mapping,
    // clamping and easing are all measured at their result. Readout is dereferenced unchecked: the
    // gauge must already have found it.
    static float Fill(const GuageComponent& gauge) {
        return gauge.Readout->gameObject().GetComponent<engine::Image>()->fillAmount();
    }
    // Captures the messages components under the root send.
    MessageDispatcher Capture() {
        // The function holds the fixture by pointer, so a component given this dispatcher must not
        // send once the fixture is gone. Messages are appended in the order they are sent, and
        // tests pick them out by index.
        return MessageDispatcher(MessageDispatcher::Function([this](const auto& message) { sent.push_back(message); }));
    }
    std::vector<Messaging::MessagePtr> sent;
};

// Builds a row with the least the panels need: an order and a position cell that is on track. The
// label also serves as the driver's identity in the group tests, where Order() reads it back from
// the renderers.
std::shared_ptr<DriverDataVO> Driver(int position, const std::string& label) {
    auto row = DriverDataVO::InstanceOf();
    row->SetOrder(position);
    auto cell = PositionVO::InstanceOf();
    cell->SetDriverLabel(label).SetPositionState(PositionState::OnTrack);
    cell->SetPositionLabel(position, 0);
    row->SetPosition(cell);
    return row;
}

// Makes a lap-time cell whatever it is used for; the driver card test passes the result as lap
// time, best lap time and gap alike.
TimeVOPtr Time(const std::string& text, TimeState state = TimeState::Default) {
    TimeVOPtr time = LapTimeVO::InstanceOf();
    time->SetText(text);
    time->SetState(state);
    return time;
}

// Has a look for the default state and no other. The driver card test still expects a personal
// best, which has no look of its own here, to show its text.
std::shared_ptr<TimeAssets> PlainTimeLooks() {
    auto looks = std::make_shared<TimeAssets>();
    auto look = Tinted<TimeAsset>(White);
    look->TimeState = TimeState::Default;
    looks->Assets.push_back(look);
    return looks;
}

} // namespace

// Runs each case on a new gauge, because a gauge shows its first value at once but eases to later
// ones. A reused gauge would be caught part of the way from the previous case's fill.
TEST_F(Panels, AGaugeMapsItsValueOntoItsFillWithinItsRange) {
    struct Case {
        const char* name;
        GaugeRange range;
        float value;
        float fill;
    };
    // The fill is the value's share of the value range, clamped to 0 to 1 and then laid over the
    // fill range. 6500 of 13000 gives 0.5; 400 of 360 clamps to 1; with a fill of 0.1 to 0.9, a
    // value of 0.5 gives 0.1 + 0.5 * 0.8 = 0.5 and a value of 1 gives 0.9.
    const Case cases[] = {
        {"throttle half open", {"Throttle", 0, 1, 0, 1}, 0.5f, 0.5f},
        {"engine speed mid-range", {"EngineSpeed", 0, 13000, 0, 1}, 6500, 0.5f},
        {"car speed above the range clamps", {"CarSpeed", 0, 360, 0, 1}, 400, 1},
        {"a negative value clamps to the minimum", {"CarSpeed", 0, 360, 0, 1}, -20, 0},
        {"a narrower fill", {"Throttle", 0, 1, 0.1f, 0.9f}, 1, 0.9f},
        {"a narrower fill at half", {"Throttle", 0, 1, 0.1f, 0.9f}, 0.5f, 0.5f},
        {"not-a-number reads as the minimum", {"Throttle", 0, 1, 0.1f, 0.9f}, std::nanf(""), 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The throttle gauge serves for every case, including the speed ones: MakeGauge copies the
        // four bounds and does not look at the range's gauge name.
        auto& gauge = MakeGauge<ThrottleGuageComponent>(c.range);
        gauge.SetValue(c.value);
        Step();
        EXPECT_NEAR(Fill(gauge), c.fill, 1e-4f) << "the first value shows at once";
        engine::Object::Destroy(gauge.gameObject());
        Step();
    }
}

// Follows one gauge over time, so the order of the steps matters. The first value, 2000 of 10000,
// sets the fill to 0.2 at once, and the second has to approach 1.0 from there.
TEST_F(Panels, AGaugeEasesTowardANewValueOverSeveralFrames) {
    auto& gauge = MakeGauge<EngineSpeedGuageComponent>({"EngineSpeed", 0, 10000, 0, 1});
    gauge.SetValue(2000);
    Step();
    EXPECT_NEAR(Fill(gauge), 0.2f, 1e-4f);
    gauge.SetValue(10000);
    Step();
    // The distance left is 0.8, and half of it is covered in this frame: 0.2 + 0.4 = 0.6. The next
    // frame covers half of the remaining 0.4 and reaches 0.8.
    EXPECT_NEAR(Fill(gauge), 0.6f, 1e-3f) << "half the distance in a frame";
    Step();
    EXPECT_NEAR(Fill(gauge), 0.8f, 1e-3f);
    // Halving the last 0.2 twenty more times leaves about 0.0000002, far below the tolerance of
    // 0.001.
    Step(20);
    EXPECT_NEAR(Fill(gauge), 1.0f, 1e-3f);
    EXPECT_TRUE(std::isnan(Built(root).Child("Bare", Anchor::Fill).Add<DialComponent>().Value()))
        << "without a readout a dial reads not-a-number";
}

namespace {

// Gives each key its own shade of red by its place in the list: 10, 30, 50, 70 and so on. A test
// can then tell from the label's colour which look is showing. The order of the keys is therefore
// part of what the tests expect.
template <class State> std::shared_ptr<StateAssetList<State>> IndicatorLooks(auto keys) {
    auto looks = std::make_shared<StateAssetList<State>>();
    int n = 0;
    for (auto key : keys) {
        auto look = Tinted<State>(engine::Color32(static_cast<std::uint8_t>(10 + 20 * n++), 0, 0, 255));
        // The two state types name their key field differently, so the choice is made at compile
        // time; an ordinary if would not compile for either type.
        if constexpr (std::is_same_v<State, GearIndicatorState>) look->GearName = key;
        else look->DRSState = key;
        look->TextOverrideKey = "key";
        looks->Assets.push_back(look);
    }
    return looks;
}

} // namespace

// Drives one panel through a series of telemetry changes. The cases share the panel and its
// telemetry object, so each one starts from what the previous one left, and their order must not
// change.
TEST_F(Panels, TheTelemetryReadoutsShowTheCarsValuesAndTheIndicatorsTheirLooks) {
    auto ranges = std::make_shared<TelemetryGaugeRanges>();
    // Sets no bound but the maximum. The fills expected below rely on the defaults: values
    // starting at 0 and a fill from 0 to 1.
    for (auto [gauge, maximum] : {std::pair{"Throttle", 1.f}, {"Brake", 1.f}, {"EngineSpeed", 13000.f}, {"CarSpeed", 360.f}}) {
        auto range = std::make_shared<GaugeRange>();
        range->Gauge = gauge;
        range->ValueMaximum = maximum;
        ranges->Assets.push_back(range);
    }
    // Looks for the forward gears only, and for DRS values 10 and 12.
    const auto gears = IndicatorLooks<GearIndicatorState>(std::vector{GearName::Neutral, GearName::First, GearName::Second, GearName::Seventh});
    // By position in the list, DRS value 10 gets red 10 and DRS value 12 gets red 30; these are
    // the colours in the drsColour column below.
    const auto drs = IndicatorLooks<DrsIndicatorState>(std::vector{DRSState(10), DRSState(12)});
    auto& panel = MakeInactive<TelemetryComponent>("Telemetry");
    panel.Build(ranges, gears, drs);
    panel.gameObject().SetActive(true);
    auto telemetry = TelemetryVO::GetInstance();
    // The panel is bound once. The cases change this same telemetry object through its setters and
    // never call SetData again, so the panel has to pick up the changes itself.
    panel.SetData(telemetry);
    Step();
    ASSERT_TRUE(panel.GearIndicator && panel.DrsIndicator && panel.BrakeGuage && panel.CarSpeedDial);
    EXPECT_EQ(panel.DrsIndicator->Value(), DRSState(10)) << "a new cell's DRS value";
    // A function rather than a stored colour, because the label's colour is read again after each
    // case.
    const auto drsLook = [&] { return engine::Color32(panel.DrsIndicator->flashableComponent->Overlay->Label()->color()); };
    EXPECT_EQ(drsLook(), engine::Color32(10, 0, 0, 255)) << "the look keyed 10";

    struct Case {
        const char* name;
        float throttle;
        bool brake;
        float speed;
        GearName gear;
        DRSState drs;
        float throttleFill, brakeFill;
        const char* speedText;
        GearName shownGear;
        engine::Color32 drsColour;
    };
    // The brake is a switch, so its gauge is either full or empty. A speed of 312.5 reads "312",
    // where rounding halves up would give "313". In the last case neither the gear nor DRS value 3
    // has a look, so the DRS colour stays at the 30 left by the case before it.
    const Case cases[] = {
        {"braking into a corner", 0, true, 95.4f, GearName::Second, DRSState(10), 0, 1, "95", GearName::Second, {10, 0, 0, 255}},
        {"full throttle with DRS open", 1, false, 312.5f, GearName::Seventh, DRSState(12), 1, 0, "312", GearName::Seventh, {30, 0, 0, 255}},
        {"a gear without a look keeps the last", 0.8f, false, 250, GearName::Unknown, DRSState(3), 0.8f, 0, "250", GearName::Unknown, {30, 0, 0, 255}},
    };
    // Holds the gear colour of the previous case. It starts as an empty colour, which differs from
    // the look for second gear, red 50, that the first case brings; seventh gear then brings red
    // 70.
    engine::Color32 lastGearColour{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        telemetry->SetThrottle(c.throttle).SetBrake(c.brake).SetCarSpeed(c.speed).SetGear(c.gear).SetDrsState(c.drs);
        Step(30); // the easing settles
        EXPECT_NEAR(Fill(*panel.ThrottleGuage), c.throttleFill, 1e-3f);
        EXPECT_NEAR(Fill(*panel.BrakeGuage), c.brakeFill, 1e-3f);
        EXPECT_EQ(panel.CarSpeedDial->Readout->gameObject().GetComponent<engine::Text>()->text(), c.speedText)
            << "whole numbers, half to even";
        // The indicator's value follows the telemetry even when there is no look for it: the last
        // case reports Unknown while the label keeps the colour of seventh gear.
        EXPECT_EQ(panel.GearIndicator->Value(), c.shownGear);
        const engine::Color32 gearColour(panel.GearIndicator->flashableComponent->Overlay->Label()->color());
        // The panel's own lookup decides which outcome to expect: second and seventh gear have
        // looks and must change the colour, while Unknown has none and must leave it alone.
        if (panel.GearIndicator->GetState(c.gear)) {
            EXPECT_NE(gearColour, lastGearColour) << "a new gear's look";
        } else {
            EXPECT_EQ(gearColour, lastGearColour) << "no look: the indicator stays as it was";
        }
        lastGearColour = gearColour;
        EXPECT_EQ(drsLook(), c.drsColour);
    }
    EXPECT_EQ(panel.GearIndicator->GetState(GearName::Reverse), nullptr) << "gears 1 to 8 have no reverse look";
}

namespace {

// Renderers of the groups in their least form: a telemetry or comparison renderer and nothing more.
void RegisterGroupPrototypes() {
    using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
    // Several tests call this function, so registering the same name again has to be accepted when
    // they run in one process.
    PrototypeRegistry::Register("Test.TelemetryRenderer", [](engine::GameObject& root) { root.AddComponent<TelemetryItemRenderer>(); });
    PrototypeRegistry::Register("Test.CompareRight", [](engine::GameObject& root) { root.AddComponent<DataCompareItemRenderer>(); });
    // Differs from the right-hand prototype in this flag alone, and the flag decides whether a
    // comparison group with a single card is rebuilt.
    PrototypeRegistry::Register("Test.CompareLeft", [](engine::GameObject& root) {
        root.AddComponent<DataCompareItemRenderer>().leftToRightAlignment = true;
    });
    PrototypeRegistry::Register("Test.DriverCard", [](engine::GameObject& root) { root.AddComponent<DriverInfoItemRenderer>(); });
}

// The names of the group's children in sibling order: a driver's renderer by its row's label.
std::vector<std::string> Order(const engine::GameObject& group) {
    std::vector<std::string> names;
    for (const engine::GameObject* child : group.children()) {
        // Hidden children are left out, so a placeholder that is switched off does not appear in
        // the expected order even though it is still a child of the group.
        if (!child->activeSelf()) continue;
        // Asking for the base renderer finds the telemetry renderers and the driver cards alike. A
        // child without a renderer, or whose renderer has no driver row, is listed by its object
        // name instead.
        auto* renderer = child->GetComponent<DriverDataItemRenderer>();
        names.push_back(renderer && renderer->DriverData() ? renderer->DriverData()->Position()->DriverLabel() : child->name());
    }
    return names;
}

} // namespace

// Feeds a series of selections to one group and checks two things after each: the order of the
// visible children, and that a driver who remains selected is still shown by the same renderer
// object.
TEST_F(Panels, ATwoDriverGroupPlacesTheFirstDriverThenWhatStandsBetweenThenTheSecond) {
    RegisterGroupPrototypes();
    const auto var = Driver(3, "VAR"), qui = Driver(7, "QUI"), ots = Driver(9, "OTS");
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<DriverDataVO>> selection;
        bool placeholderShown;
        std::vector<std::string> order;
    };
    // The cases build on each other. VAR's renderer is made in the first case and must survive
    // until the swap in the fourth; QUI's is made in the second and must last to the end, although
    // it moves from the right side to the left.
    const Case cases[] = {
        {"one driver waits for another", {var}, true, {"VAR", "Interval", "Placeholder"}},
        {"two drivers with the placeholder shown", {var, qui}, true, {"VAR", "Interval", "Placeholder", "QUI"}},
        {"two drivers, placeholder hidden", {var, qui}, false, {"VAR", "Interval", "QUI"}},
        {"the selection swaps sides", {qui, var}, false, {"QUI", "Interval", "VAR"}},
        {"a new second driver", {qui, ots}, false, {"QUI", "Interval", "OTS"}},
    };
    Built holder = Built(root).Child("Group", Anchor::Fill);
    holder.object().SetActive(false);
    // The placeholder is created before the interval, yet the interval is expected to come first.
    // The group therefore has to arrange its children itself and cannot rely on the order in which
    // they were made.
    holder.Child("Placeholder", Anchor::Fill).Add<TelemetryPlaceholderComponent>();
    holder.Child("Interval", Anchor::Fill).Add<IntervalDiffComponent>();
    auto& group = holder.Add<TelemetryDataGroup>();
    group.ItemRendererFunction = [](const auto&) { return std::string("Test.TelemetryRenderer"); };
    holder.object().SetActive(true);
    // Maps a row's address to the renderer that last showed it. The addresses serve for comparison
    // and are never followed; var, qui and ots keep the rows alive, so no address can pass to
    // another row.
    std::map<const void*, const void*> rendererOf;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The placeholder's visibility is set before the new selection, so the group arranges its
        // children with it already in its final state.
        group.PlaceholderComponent->gameObject().SetActive(c.placeholderShown);
        TelemetryDataGroup::DataSource source(c.selection.begin(), c.selection.end());
        group.SetDataSource(source);
        Step();
        EXPECT_EQ(Order(group.gameObject()), c.order);
        for (const auto& row : c.selection) {
            auto* renderer = group.GetItemRendererDisplayingItem(row);
            ASSERT_NE(renderer, nullptr);
            if (auto known = rendererOf.find(row.get()); known != rendererOf.end()) {
                EXPECT_EQ(known->second, renderer) << "a driver that stays keeps its renderer";
            }
            rendererOf[row.get()] = renderer;
        }
    }
    // With two drivers shown the group asks to be rebuilt.
    EXPECT_TRUE(group.NeedsRebuild());
}

// The object between the cards exists before any card does, so each selection checks that the
// group moves it behind the first card. With a single driver it comes last.
TEST_F(Panels, TheCardGroupPutsThePlaceholderBetweenTheTwoCardsInSelectionOrder) {
    RegisterGroupPrototypes();
    const auto var = Driver(3, "VAR"), qui = Driver(7, "QUI");
    Built holder = Built(root).Child("Cards", Anchor::Fill);
    holder.object().SetActive(false);
    holder.Child("Between", Anchor::Fill).Add<IntervalPlaceholderComponent>();
    auto& group = holder.Add<DriverInfoDataGroup>();
    group.ItemRendererFunction = [](const auto&) { return std::string("Test.DriverCard"); };
    holder.object().SetActive(true);
    // The two lists run in parallel: the selection at an index must give the order at the same
    // index. The last pair swaps the same two drivers, so the cards must change sides around the
    // object between them.
    const std::vector<std::vector<std::shared_ptr<DriverDataVO>>> selections{{var}, {var, qui}, {qui, var}};
    const std::vector<std::vector<std::string>> orders{{"VAR", "Between"}, {"VAR", "Between", "QUI"}, {"QUI", "Between", "VAR"}};
    for (std::size_t i = 0; i < selections.size(); ++i) {
        DriverInfoDataGroup::DataSource source(selections[i].begin(), selections[i].end());
        group.SetDataSource(source);
        Step();
        EXPECT_EQ(Order(group.gameObject()), orders[i]) << "selection " << i;
    }
}

// Checks the decision and its effect separately: NeedsRebuild says whether the group would
// rebuild, and comparing the renderers before and after the message shows whether it did.
TEST_F(Panels, AComparisonGroupKeepsOnlyASingleRightHandCardOnARebuild) {
    RegisterGroupPrototypes();
    const auto var = Driver(3, "VAR"), qui = Driver(7, "QUI");
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<DriverDataVO>> items;
        const char* prototype;
        bool rebuilds;
    };
    const Case cases[] = {
        {"one right-hand card", {var}, "Test.CompareRight", false},
        {"one left-to-right card", {var}, "Test.CompareLeft", true},
        {"two cards", {var, qui}, "Test.CompareRight", true},
        {"no driver", {}, "Test.CompareRight", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built holder = Built(root).Child("Compare", Anchor::Fill);
        auto& group = holder.Add<CompareDataGroup>();
        const std::string prototype = c.prototype;
        // The name is copied into the function, so the group holds its own string and does not
        // depend on the case it came from.
        group.ItemRendererFunction = [prototype](const auto&) { return prototype; };
        CompareDataGroup::DataSource source(c.items.begin(), c.items.end());
        group.SetDataSource(source);
        Step();
        EXPECT_EQ(group.NeedsRebuild(), c.rebuilds);
        // Remembers the renderers by address. A rebuild may destroy them, so these pointers are
        // compared afterwards but must not be dereferenced.
        std::vector<const void*> before(group.ItemRenderers.begin(), group.ItemRenderers.end());
        group.HandleRebuildDataGroupMessage(Korvane::RebuildDataGroupMessage());
        Step();
        const bool same = std::vector<const void*>(group.ItemRenderers.begin(), group.ItemRenderers.end()) == before;
        // The single right-hand card keeps its renderer; the left-to-right card and the pair get
        // new ones. The case without a driver also calls for a rebuild, but its list is empty
        // before and after, and two empty lists are equal.
        EXPECT_EQ(same, !c.rebuilds || c.items.empty());
        engine::Object::Destroy(holder.object());
        Step();
    }
}

// Builds a card by hand, binds it to a row, changes the row, clicks the remove button and unbinds
// again. The lap time expected after unbinding is the one set while the card was still bound.
TEST_F(Panels, TheDriverCardShowsItsDriversTimesAndAsksToLeaveTheSelection) {
    const auto looks = PlainTimeLooks();
    Built card = Built(root).Child("Card", Anchor::Fill);
    card.object().SetActive(false);
    auto& renderer = card.Add<DriverInfoItemRenderer>();
    Built position = card.Child("Position", Anchor::Fill);
    auto& positionComponent = position.Add<PositionComponent>();
    auto positionLooks = std::make_shared<PositionAssets>();
    positionLooks->Assets.push_back(std::make_shared<PositionAsset>());
    // The looks need an entry for the on-track state because that is the state Driver() gives the
    // position cell.
    positionLooks->Assets.back()->PositionState = PositionState::OnTrack;
    positionComponent.PositionAssets = positionLooks;
    positionComponent.PositionLabel = &position.Child("Number", Anchor::Fill).Label("", "driver");
    positionComponent.DriverLabel = &position.Child("Label", Anchor::Fill).Label("", "driver");
    renderer.PositionComponent = &positionComponent;
    auto& lap = card.Child("Lap", Anchor::Fill).Add<LapTimeComponent>();
    auto& best = card.Child("Best", Anchor::Fill).Add<BestLapTimeComponent>();
    // The gap cell is a child of the card but, unlike the lap and best lap cells, is not assigned
    // to the renderer. It stays without data even though the row has a gap from the start.
    auto& gap = card.Child("Gap", Anchor::Fill).Add<GapComponent>();
    // The list needs one common type, so each cell is cast to the base class that holds the looks.
    for (TimeComponent* time : {static_cast<TimeComponent*>(&lap), static_cast<TimeComponent*>(&best), static_cast<TimeComponent*>(&gap)})
        time->TimeAssets = looks;
    renderer.LapTimeComponent = &lap;
    renderer.BestLapTimeComponent = &best;
    Built remove = card.Child("Remove", Anchor::Fill);
    remove.Add<engine::Button>();
    remove.Add<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent>();
    renderer.Dispatcher = Capture();
    card.object().SetActive(true);

    const auto row = Driver(7, "VAR");
    row->SetLapTime(Time("1:31.204")).SetBestLapTime(Time("1:30.877", TimeState::PersonalBest)).SetGap(Time("+4.512"));
    renderer.SetData(row);
    Step();
    ASSERT_NE(renderer.RemoveDriverButton.Get(), nullptr) << "found among its children";
    EXPECT_EQ(positionComponent.DriverLabel->text(), "VAR");
    EXPECT_EQ(lap.Flashable->Label->text(), "1:31.204");
    EXPECT_EQ(best.Flashable->Label->text(), "1:30.877");

    // A new lap-time cell reaches the card at once; a new gap cell does not reach it at all.
    row->SetLapTime(Time("1:30.402")).SetGap(Time("+3.100"));
    // No frame is stepped between the change and this check: the card hands the new cell over
    // inside the row's setter. The label's text is not checked here, just the data the cell is
    // bound to.
    EXPECT_EQ(lap.Data()->Text(), "1:30.402") << "before the end of the frame";
    EXPECT_EQ(gap.Data(), nullptr);

    renderer.RemoveDriverButton->DispatchOnClick();
    ASSERT_EQ(sent.size(), 1u);
    auto deselect = std::dynamic_pointer_cast<DriversDeSelectedMessage>(sent[0]);
    ASSERT_NE(deselect, nullptr);
    // The message carries the very row that the card is bound to, so the receiver can find the
    // driver by identity.
    EXPECT_EQ(deselect->Driver, row);

    renderer.SetData(nullptr);
    row->SetLapTime(Time("1:29.999"));
    // The last lap time stays on the unbound card. Had the card still been listening to the row,
    // this would read 1:29.999.
    EXPECT_EQ(lap.Data()->Text(), "1:30.402") << "an unbound card no longer follows the row";
}

TEST_F(Panels, SwitchingTheBattleModeOnAsksToWaitForASecondDriverOnce) {
    Built card = Built(root).Child("Telemetry", Anchor::Fill);
    card.object().SetActive(false);
    auto& renderer = card.Add<TelemetryItemRenderer>();
    Built battle = card.Child("Battle", Anchor::Fill);
    auto& onOff = battle.Add<OnOffButton>();
    // The switch has a button of its own, and it comes before the remove button among the card's
    // descendants. A search that took the first button it met would pick the wrong one.
    Built own = battle.Child("Button", Anchor::Fill);
    own.Add<engine::Button>();
    own.Add<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent>();
    Built remove = card.Child("Remove", Anchor::Fill);
    remove.Add<engine::Button>();
    remove.Add<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent>();
    renderer.Dispatcher = Capture();
    card.object().SetActive(true);
    ASSERT_EQ(renderer.BattleModeButton.Get(), &onOff);
    EXPECT_EQ(&renderer.RemoveDriverButton->gameObject(), &remove.object()) << "not the switch's own button";
    // Both changes are made, but a single message is expected: switching on sends it and switching
    // off sends nothing.
    onOff.SetState(SwitchState::On);
    onOff.SetState(SwitchState::Off);
    ASSERT_EQ(sent.size(), 1u);
    auto message = std::dynamic_pointer_cast<BattleModeStateChangeMessage>(sent[0]);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->State, BattleModeState::WaitingForAnotherDriver);
}

TEST_F(Panels, TheTeamPanelShowsTheTeamsPicturesOrTheDefaults) {
    // The sprites are empty and are told apart by address alone, which is enough because the panel
    // is expected to show these same objects.
    const auto logo = std::make_shared<engine::Sprite>(), car = std::make_shared<engine::Sprite>();
    const auto defaultLogo = std::make_shared<engine::Sprite>(), defaultCar = std::make_shared<engine::Sprite>();
    auto season = std::make_shared<Korvane::SeasonTeamsAssets>();
    // Halcyon has both pictures, Cinder lacks a logo and Kestrel lacks a car, so each default
    // picture is called for on its own.
    for (auto [name, withLogo, withCar] : {std::tuple{"Halcyon", true, true}, {"Cinder", false, true}, {"Kestrel", true, false}}) {
        auto team = std::make_shared<Korvane::TeamAsset>();
        team->TeamName = name;
        if (withLogo) team->TeamLogo = logo;
        if (withCar) team->TeamCar = car;
        season->Teams.push_back(team);
    }
    // A service without a season: the panel falls back to its own list.
    auto service = std::make_shared<Korvane::TeamAssetService>();
    service->TeamAssetDataModel = std::make_shared<Korvane::TeamAssetDataModel>();
    auto drivers = std::make_shared<DriverDataModel>();
    struct Case {
        const char* team;
        std::size_t selected;
        std::shared_ptr<engine::Sprite> logo, car;
        bool carOut;
    };
    // The cases run in order on one panel. Unlisted expects the team logo because Kestrel's case
    // has just shown it. The car goes from in to out, stays out, and comes back in, so the slide
    // is tested in both directions.
    const Case cases[] = {
        {"Halcyon", 1, logo, car, false},
        {"Cinder", 2, defaultLogo, car, true},
        {"Kestrel", 2, logo, defaultCar, true},
        {"Unlisted", 1, logo, defaultCar, false}, // no team: the logo stays, the car is the default
    };
    auto& panel = MakeInactive<OffsetTeamInfoComponent>("Team");
    panel.Build();
    panel.SeasonTeamAsset = season;
    panel.DefaultLogo = defaultLogo;
    panel.DefaultCar = defaultCar;
    panel.TeamAssetService = service;
    panel.DriverDataModel = drivers;
    panel.gameObject().SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team);
        auto row = Driver(2, "QUI");
        row->Position()->SetTeamName(c.team).SetTeamColor({46, 204, 113, 255});
        RowList selection;
        // The selected drivers are fillers and not the driver on the panel: what the case varies
        // is how many are selected, and two of them send the car out.
        for (std::size_t i = 0; i < c.selected; ++i) selection.push_back(CellHolder::InstanceOf(Driver(int(i + 1), "X")));
        drivers->SetSelectedDrivers(selection);
        panel.SetData(row);
        Step();
        EXPECT_EQ(panel.TeamLogo->sprite(), c.logo);
        EXPECT_EQ(panel.CarImage->sprite(), c.car);
        auto* slide = panel.CarImage->gameObject().GetComponent<Quillory::Sprigo::UI::Effects::ArrowEffects::AnimateCar>();
        ASSERT_NE(slide, nullptr) << "the panel carries its car's slide";
        EXPECT_EQ(slide->AnimateOut(), c.carOut) << "the car slides out while two drivers are compared";
        // The direction is already decided after one frame; these further frames let the slide
        // finish, so that the position can be compared with its end value.
        Step(30);
        EXPECT_FLOAT_EQ(panel.CarImage->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x, c.carOut ? OffsetTeamInfoComponent::CarSlide : 0)
            << "and back in with one";
        EXPECT_EQ(engine::Color32(panel.TeamColorStripe->color()), engine::Color32(46, 204, 113, 255));
    }
    panel.TeamAssetService = nullptr;
    auto other = Driver(4, "OTS");
    other->Position()->SetTeamName("Cinder");
    panel.SetData(other);
    Step();
    // Cinder has no logo, so a panel that still looked teams up would now show the default one.
    // The team logo left by the cases above proves that nothing was replaced.
    EXPECT_EQ(panel.TeamLogo->sprite(), logo) << "without the service the pictures stay";
}

TEST_F(Panels, TheLegendsLearnMoreTapRecordsThePageAndExpands) {
    auto page = std::make_shared<Korvane::SessionPageViewModel>();
    page->SetAnalyticsPageAndType(Korvane::AnalyticsPage::Sectors, Korvane::AnalyticsPageType::Leaderboard);
    auto& legend = MakeInactive<LegendComponent>("Legend");
    legend.SessionPageViewModel = page;
    legend.Dispatcher = Capture();
    legend.gameObject().SetActive(true);
    // The first tap opens the legend and the second closes it, and both send a record.
    for (bool expanded : {true, false}) {
        legend.HandleCtaClicked();
        EXPECT_EQ(legend.IsExpanded(), expanded);
    }
    ASSERT_EQ(sent.size(), 2u) << "one record per tap";
    auto message = std::dynamic_pointer_cast<Korvane::LogAnalyticsMessage>(sent[0]);
    ASSERT_NE(message, nullptr);
    auto record = std::dynamic_pointer_cast<Korvane::LearnMoreAboutDataLog>(message->Log);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ActionType, "learnMoreAboutData");
    EXPECT_EQ(record->Page, Korvane::AnalyticsPage::Sectors);
    EXPECT_EQ(record->PageType, Korvane::AnalyticsPageType::Leaderboard);
}

namespace {

// A fixture of its own, because this test needs a context that supplies the models to the
// components below it.
struct ProgressAnnouncements : frameworktest::FrameworkTest {};

} // namespace

TEST_F(ProgressAnnouncements, AProgressLineRepaintsInTheColoursOfTheAnnouncedRaceState) {
    const auto texts = EnglishTexts();
    auto session = std::make_shared<Korvane::SessionModel>();
    auto raceState = std::make_shared<Korvane::RaceStateModel>();
    // The functions hold the texts and models by reference, which works because the context calls
    // them while this test is still running.
    auto& context = MakeContext("Page", nullptr, [&](frameworktest::TestContext& c) {
        c.singletons = [&](frameworktest::TestContext& self) {
            self.MapSingleton<Quillory::Sprigo::Localisation::LocalisationController>(texts);
            self.MapSingleton<Quillory::Sprigo::Localisation::LocalisationModel>(texts->LocalisationModel);
            self.MapSingleton<Korvane::SessionModel>(session);
            self.MapSingleton<Korvane::RaceStateModel>(raceState);
        };
    });
    Frames(1);
    // The strip and the line are built below the context's object and are given neither the
    // session nor the race state directly; those reach them through the context mapped above.
    Built page(context.gameObject());
    Built strip = page.Child("Notification", Anchor::TopBar, 40);
    strip.object().SetActive(false);
    auto& notification = strip.Add<RaceStateNotificationComponent>();
    auto configs = std::make_shared<RaceStateConfigs>();
    auto red = std::make_shared<RaceStateConfig>();
    red->State = Korvane::RaceState::RedFlag;
    red->BannerConfig = std::make_shared<RaceStateBannerConfig>();
    // The hexadecimal pairs E0, 3C and 31 are 224, 60 and 49, the colour the line's label must
    // have at the end.
    red->BannerConfig->TextColour.Text = "#E03C31";
    red->BannerConfig->MessageKey = "Components.RaceState.RedFlag";
    configs->Assets.push_back(red);
    notification.states = configs;
    Built line = page.Child("Progress", Anchor::Fill);
    line.object().SetActive(false);
    auto& progress = line.Add<SessionProgressComponent>();
    // The line's renderer does not exist yet, so its looks are supplied through this function when
    // it is made. It shares the notification's list, so both find the same red flag entry.
    progress.ConfigureLine = [&](RaceStateEnabledSessionProgressItemRenderer& renderer) { renderer.RaceStates = configs; };
    auto qualifying = std::make_shared<Korvane::QualifyingSessionProgressVO>();
    qualifying->SetDescription("Q2");
    qualifying->SetValue("08:12");
    session->SetProgress(qualifying);
    strip.object().SetActive(true);
    line.object().SetActive(true);
    Frames(2);
    ASSERT_NE(progress.Line(), nullptr);
    EXPECT_EQ(progress.Line()->descriptionLabel->text(), "Q2");
    raceState->SetRaceState(Korvane::RaceState::RedFlag); // the notification announces it to the page
    Frames(1);
    // The announcement replaces the description "Q2" with the text behind the configured message
    // key, as well as changing its colour.
    EXPECT_EQ(progress.Line()->descriptionLabel->text(), "Red flag: session stopped");
    EXPECT_EQ(engine::Color32(progress.Line()->descriptionLabel->color()), engine::Color32(224, 60, 49, 255));
}
