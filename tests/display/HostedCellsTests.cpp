// The stint, DRS, telemetry, sector-board and insights cells hosting their display components: the
// holder's value goes to the component, whose first value shows at once and which flashes once per
// change of what it shows; a value of another type reaches no component; an empty stint slot shows
// nothing.
#include "display/DisplayAssetTypes.h"
#include "display/grid/StintBadgeCell.h"
#include "display/grid/TypedCells.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/render/Display.h"
#include "tests/framework/ContextTestSupport.h"
#include "ui/builder/Built.h"
#include "ui/flashable/OverlayText.h"
#include "ui/look/Theme.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Korvane;
using namespace Korvane::Display;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using StreamFeeds::DRSState;
using StreamFeeds::GearName;

namespace {

class HostedCellsTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 320, .height = 200});
        context = &MakeContext("Page");
        RegisterDisplayAssetTypes();
        auto& canvas = engine::GameObject::Create("Canvas", &context->gameObject());
        canvas.AddComponent<engine::Canvas>();
        root = &canvas;
        Frames(1);
    }
    // A cell of 160x32 bound to a holder of `value`, rendered once.
    template <class C> C& CellWith(Timing::CellHolderPtr holder) {
        Built cell = Built(*root).Child("Cell", Anchor::TopBar, 32);
        auto& made = cell.Add<C>();
        // Bound before the first frame, so the cell's first render already has its value.
        made.SetData(std::move(holder));
        Frames(1);
        return made;
    }
    static Timing::CellHolderPtr HolderOf(std::shared_ptr<Quillory::Common::Model::VO::ValueObject> value) {
        return Timing::CellHolder::InstanceOf(std::move(value));
    }
    static engine::Color TextOf(const FlashableComponent& flashable) {
        // The overlay's label counts when there is one; without an overlay, or with one that has
        // no label, the component's own Label is read.
        return flashable.Overlay && flashable.Overlay->Label() ? flashable.Overlay->Label()->color() : flashable.Label->color();
    }

    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
    engine::GameObject* root = nullptr;
};

// Read from the current theme, so the colour checks follow the theme instead of fixed values.
engine::Color Role(std::string_view role) {
    return Quillory::Sprigo::UI::Look::Theme::Current().Colour(role);
}

Timing::TimeVOPtr Time(std::string text, Timing::TimeState state) {
    Timing::TimeVOPtr time = Timing::SectorTimeVO::InstanceOf();
    time->SetText(text);
    time->SetState(state);
    return time;
}

// Compound and length come from the caller; the best lap starts as 1:32.100, which the best time
// cell shows until a case changes it.
Timing::StintVOPtr Stint(std::string compound, std::string length) {
    auto stint = Timing::StintVO::InstanceOf();
    stint->SetState("DEFAULT").SetCompound(compound).SetUsed(false).SetStintLength(length).SetLapTimeBest("1:32.100");
    return stint;
}

} // namespace

TEST_F(HostedCellsTest, EachCellShowsItsFirstValueAtOnceAndFlashesOncePerChange) {
    // The telemetry object is shared by the DRS and gear cells, and the stint by the length and
    // best time cells. That is what lets a case change one property and check that the cell
    // showing another one stays still.
    auto telemetry = std::make_shared<Timing::TelemetryVO>();
    telemetry->SetDrsState(DRSState::Disabled_Inactive_Up_Normal).SetGear(GearName::Third).SetCarSpeed(212);
    auto sectors = std::make_shared<Timing::TimeVOCombined>();
    sectors->SetSector1(Time("28.101", Timing::TimeState::Default));
    sectors->SetSector2(Time("31.202", Timing::TimeState::Default));
    sectors->SetSector3(Time("", Timing::TimeState::Default));
    auto stint = Stint("SOFT", "12");

    auto& drs = CellWith<DRSCell>(HolderOf(telemetry));
    auto& gear = CellWith<TelemetryCell>(HolderOf(telemetry));
    auto& boards = CellWith<SectorIndicatorCell>(HolderOf(sectors));
    auto& length = CellWith<StintBadgeCell<StintOnlyStintComponent>>(HolderOf(stint));
    auto& best = CellWith<StintBadgeCell<BestTimeStintComponent>>(HolderOf(stint));

    // CellWith has rendered a frame for each cell by now, so the displays can be asked for their
    // flashables; the loop below still asserts each pointer before the cases use it.
    FlashableComponent* drsFlash = drs.Display()->flashableComponent.Get();
    FlashableComponent* gearFlash = gear.Display()->GearIndicator->flashableComponent.Get();
    FlashableComponent* sector2 = boards.Display()->SectorsComponents().at(1)->Flashable.Get();
    FlashableComponent* sector1 = boards.Display()->SectorsComponents().at(0)->Flashable.Get();
    FlashableComponent* lengthFlash = length.Display()->FlashableComponent.Get();
    FlashableComponent* bestFlash = best.Display()->FlashableComponent.Get();
    const std::pair<const char*, FlashableComponent*> firsts[] = {{"DRS", drsFlash},      {"gear", gearFlash},
                                                                 {"sector 1", sector1},  {"sector 2", sector2},
                                                                 {"length", lengthFlash}, {"best", bestFlash}};
    for (auto [name, flashable] : firsts) {
        SCOPED_TRACE(name);
        ASSERT_NE(flashable, nullptr);
        // The first value counts as one flash but leaves no animation running, so a count of 1
        // with IsFlashing false is the resting state each cell begins in.
        EXPECT_EQ(flashable->flashes(), 1) << "the first value shows at once";
        EXPECT_FALSE(flashable->IsFlashing()) << "in its end colours";
    }
    EXPECT_EQ(TextOf(*drsFlash), Role("text.disabled"));
    // One entry per board, with the empty third sector as a dash.
    EXPECT_EQ(boards.Shown(), "28.101 31.202 -");
    EXPECT_EQ(length.Shown(), "12");
    EXPECT_EQ(best.Shown(), "1:32.100");

    // One change to the shared values, the component to watch and by how much its flash count must
    // rise. The cases run in order on the same objects and build on each other: setting the same
    // DRS state gives 0 only because the case before it set that state.
    struct Case {
        const char* change;
        std::function<void()> apply;
        FlashableComponent* watched;
        int flashes;
    };
    const std::vector<Case> cases{
        {"DRS enabled", [&] { telemetry->SetDrsState(DRSState::Enabled_Inactive_Down_Normal); }, drsFlash, 1},
        {"the same DRS state", [&] { telemetry->SetDrsState(DRSState::Enabled_Inactive_Down_Normal); }, drsFlash, 0},
        {"a speed change leaves DRS", [&] { telemetry->SetCarSpeed(250); }, drsFlash, 0},
        {"a speed change leaves the gear", [&] { telemetry->SetCarSpeed(260); }, gearFlash, 0},
        {"a new gear", [&] { telemetry->SetGear(GearName::Fourth); }, gearFlash, 1},
        {"sector 2 a personal best", [&] { sectors->Sector2()->SetState(Timing::TimeState::PersonalBest); }, sector2, 1},
        {"sector 2's change leaves sector 1", [&] { sectors->Sector2()->SetText("31.000"); }, sector1, 0},
        {"a longer stint", [&] { stint->SetStintLength("13"); }, lengthFlash, 1},
        {"the length again", [&] { stint->SetStintLength("13"); }, lengthFlash, 0},
        {"the best lap's record", [&] { stint->SetRecordStatus(StreamFeeds::RecordStatus::OverallBest); }, bestFlash, 1},
        {"a new best lap and its record in one frame",
         [&] {
             // Both setters run before the next frame, so the pair must come out as one flash and
             // not two.
             stint->SetLapTimeBest("1:31.900");
             stint->SetRecordStatus(StreamFeeds::RecordStatus::PersonalBest);
         },
         bestFlash, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Twenty frames let the previous case's flash run out. The count is then taken afresh
        // because it keeps growing over the cases: the DRS flashable goes from 1 to 2 in the first
        // case and stays at 2 in the next two.
        Frames(20);
        ASSERT_FALSE(c.watched->IsFlashing());
        const int before = c.watched->flashes();
        c.apply();
        Frames(1);
        EXPECT_EQ(c.watched->flashes() - before, c.flashes);
        // A second frame catches a flash that arrives late or twice.
        Frames(1);
        EXPECT_EQ(c.watched->flashes() - before, c.flashes) << "and no more a frame later";
    }
    Frames(20);
    EXPECT_EQ(TextOf(*drsFlash), Role("flag.green"));
    // The state set earlier still colours the board although its text has changed since: sector 2
    // was last given 31.000 with no new state.
    EXPECT_EQ(TextOf(*sector2), Role("timing.personalBest"));
    EXPECT_EQ(length.Shown(), "13");
    EXPECT_EQ(best.Shown(), "1:31.900");
}

TEST_F(HostedCellsTest, AValueOfAnotherTypeOrNoneReachesNoComponentAndShowsNothing) {
    // A time is none of the types these cells show, so it serves as the wrong value for all of
    // them.
    auto time = Time("1:30.000", Timing::TimeState::Default);
    // make builds the cell and bound looks at the value its display component holds. bound casts
    // to a fixed cell type, so both functions of an entry must name the same one.
    struct Case {
        const char* cell;
        std::function<DataCell&(Timing::CellHolderPtr)> make;
        std::function<bool(DataCell&)> bound;
    };
    const std::vector<Case> cases{
        {"DRS", [&](auto h) -> DataCell& { return CellWith<DRSCell>(h); },
         [](DataCell& c) { return static_cast<DRSCell&>(c).Display()->Data() != nullptr; }},
        {"telemetry", [&](auto h) -> DataCell& { return CellWith<TelemetryCell>(h); },
         [](DataCell& c) { return static_cast<TelemetryCell&>(c).Display()->Data() != nullptr; }},
        {"sector boards", [&](auto h) -> DataCell& { return CellWith<SectorIndicatorCell>(h); },
         [](DataCell& c) { return static_cast<SectorIndicatorCell&>(c).Display()->Data() != nullptr; }},
        {"insights", [&](auto h) -> DataCell& { return CellWith<InsightsTotalDataCell>(h); },
         [](DataCell& c) { return static_cast<InsightsTotalDataCell&>(c).Display()->Data() != nullptr; }},
        {"stint history slot", [&](auto h) -> DataCell& { return CellWith<StintBadgeCell<TyreCompoundWithStintStintComponent>>(h); },
         [](DataCell& c) { return static_cast<StintBadgeCell<TyreCompoundWithStintStintComponent>&>(c).Display()->Data() != nullptr; }},
    };
    // Each of the five cells is made twice, once with a holder of the time and once with a holder
    // of null.
    for (const auto& c : cases)
        for (auto holder : {HolderOf(time), Timing::CellHolder::InstanceOf(nullptr)}) {
            SCOPED_TRACE(testing::Message() << c.cell << (holder->Value() ? " holding a time" : " empty"));
            auto& cell = c.make(holder);
            EXPECT_FALSE(c.bound(cell));
            EXPECT_EQ(cell.Shown(), "");
            EXPECT_FALSE(cell.gameObject().GetComponentInChildren<engine::Text>()) << "nothing drawn: the display sleeps";
        }
}

TEST_F(HostedCellsTest, AnInsightsCellShowsItsInsightsTextAsItChanges) {
    auto insight = std::make_shared<Insights::InsightVO>();
    insight->SetText("7");
    auto& cell = CellWith<InsightsTotalDataCell>(HolderOf(insight));
    EXPECT_EQ(cell.Shown(), "7");
    insight->SetText("5");
    Frames(1);
    EXPECT_EQ(cell.Shown(), "5");
    auto other = std::make_shared<Insights::InsightVO>();
    other->SetText("112");
    // The holder stays the same and only its value is replaced, so the cell must pass the new
    // insight to its component, not merely reread the old one's text.
    cell.Data()->SetValue(other);
    Frames(1);
    EXPECT_EQ(cell.Shown(), "112") << "a new insight in the holder";
}
