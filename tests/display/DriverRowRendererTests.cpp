// The driver row renderer base: which component a cell goes to, a none cell left or cleared by kind,
// missing components skipped, and the map switch and the row's selection kept as one.
#include "display/rows/DriverDataItemRenderer.h"
#include "display/rows/SeparatorLineItemRenderer.h"
#include "tests/display/DisplayCellFixture.h"

#include <gtest/gtest.h>

using namespace Korvane::Display;
using namespace Korvane::Timing;
using namespace displaytests;

namespace {

// The base fixture is constructed before this member, so Make can already be used in the
// initialiser. Each test gets a new row renderer with no components assigned.
struct DriverRowRenderer : DisplayCells {
    DriverDataItemRenderer& renderer = Make<DriverDataItemRenderer>("Row");

    // Creates the component on a child of the row but does not tell the renderer about it; the
    // tests assign the pointers themselves, so a component they leave out counts as missing.
    template <class C> C& Part(const std::string& name) {
        return engine::GameObject::Create(name, &renderer.gameObject()).AddComponent<C>();
    }
};

} // namespace

TEST_F(DriverRowRenderer, CellsGoToTheirComponentsAndNoneLeavesOrClearsByKind) {
    auto& lap = Part<LapTimeComponent>("LapTime");
    auto& best = Part<BestLapTimeComponent>("BestLapTime");
    auto& second = Part<BestLapTimeComponent>("BestLap");
    auto& delta = Part<PositionDeltaComponent>("PositionDelta");
    auto& age = Part<TyreAgeComponent>("TyreAge");
    renderer.LapTimeComponent = &lap;
    renderer.BestLapTimeComponent = &best;
    renderer.BestLapComponent = &second;
    renderer.PositionDeltaComponent = &delta;
    renderer.TyreAgeComponent = &age;

    auto lapTime = LapTimeVO::InstanceOf();
    auto bestLap = BestLapTimeVO::InstanceOf();
    auto gained = PositionDeltaVO::InstanceOf();
    auto tyreAge = std::make_shared<TyreAgeVO>();
    // The handlers are called directly, with no row bound to the renderer. This tests where each
    // cell is sent apart from the row's own change events.
    renderer.HandleOnLapTimeChanged(lapTime);
    renderer.HandleOnBestLapTimeChanged(bestLap);
    renderer.HandleOnPositionDeltaChanged(gained);
    renderer.HandleOnTyreAgeChanged(tyreAge);
    renderer.HandleOnGapChanged(GapVO::InstanceOf()); // no gap component: skipped
    EXPECT_EQ(lap.Data(), lapTime);
    EXPECT_EQ(best.Data(), bestLap);
    EXPECT_EQ(second.Data(), bestLap) << "the best lap fills both of its components";
    EXPECT_EQ(delta.Data(), gained);
    EXPECT_EQ(age.Data(), tyreAge);

    // Each case pairs the handing over of a none cell with a question about what is shown
    // afterwards. The functions hold the test's locals by reference, so they have to run within
    // this test.
    struct Case {
        const char* cell;
        std::function<void()> none;
        std::function<bool()> stillShown;
        bool kept;
    };
    // Lap and best lap times must still hold the very cells set above, while the position delta
    // and the tyre age must end up with no data at all.
    const std::vector<Case> cases{
        {"a lap time of none leaves the last lap", [&] { renderer.HandleOnLapTimeChanged(nullptr); },
         [&] { return lap.Data() == lapTime; }, true},
        {"a best lap of none leaves both", [&] { renderer.HandleOnBestLapTimeChanged(nullptr); },
         [&] { return best.Data() == bestLap && second.Data() == bestLap; }, true},
        {"a position delta of none clears", [&] { renderer.HandleOnPositionDeltaChanged(nullptr); },
         [&] { return delta.Data() != nullptr; }, false},
        {"a tyre age of none clears", [&] { renderer.HandleOnTyreAgeChanged(nullptr); },
         [&] { return age.Data() != nullptr; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        c.none();
        EXPECT_EQ(c.stillShown(), c.kept);
    }
    EXPECT_EQ(renderer.DriverData(), nullptr) << "no driver row bound";
    // The renderer accepts rows of other kinds, but DriverData answers null unless the bound row
    // is a driver's. Callers therefore have to check it even after a successful SetData.
    renderer.SetData(KOSeparatorLineVO::InstanceOf());
    EXPECT_EQ(renderer.DriverData(), nullptr) << "a separator row is no driver row";
    renderer.SetData(DriverDataVO::InstanceOf());
    EXPECT_NE(renderer.DriverData(), nullptr);
    auto& line = Make<KOSeparatorLineItemRenderer>("KnockOutLine");
    auto separator = KOSeparatorLineVO::InstanceOf();
    line.SetData(separator);
    EXPECT_EQ(line.Data(), separator) << "the knock-out line's renderer takes its separator";
}

TEST_F(DriverRowRenderer, TheMapSwitchAndTheRowsSelectionAreOne) {
    auto& object = engine::GameObject::Create("PositionZ", &renderer.gameObject());
    object.SetActive(false);
    auto& toggle = object.AddComponent<PositionZComponent>();
    object.SetActive(true);
    renderer.PositionZComponent = &toggle;
    // The renderer was already enabled when the switch was assigned, so it has to be disabled and
    // enabled again to start listening to it. Without this, turning the switch on would not select
    // the row.
    renderer.SetEnabled(false); // the switch's listener is added on enabling
    renderer.SetEnabled(true);
    auto status = std::make_shared<PositionZVO>();
    status->SetStatus(PositionStatus::OnTrack);
    std::vector<bool> selections;
    // Listening starts before the switch is first populated, so a change reported by populating
    // alone would show up as an extra entry in the list.
    renderer.IsSelectedChanged().AddListener([&](bool selected) { selections.push_back(selected); });

    renderer.HandleOnPositionZChanged(status);
    EXPECT_FALSE(toggle.IsOn()) << "the switch takes the row's selection when populated";
    toggle.SetIsOn(true);
    EXPECT_TRUE(renderer.Selected()) << "switching it on selects the row";
    renderer.SetSelected(false);
    // Populating again passes the cleared selection on to the switch, which had been on since the
    // step above.
    renderer.HandleOnPositionZChanged(status);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(renderer.Selected());
    // Two entries for two real changes: neither call that populated the switch with the row's
    // existing selection added one.
    EXPECT_EQ(selections, (std::vector<bool>{true, false})) << "the cells inside hear each change";
}
