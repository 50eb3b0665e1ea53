// The display families beside the time cells: speed (logs a state without a look), counts and deltas
// (silent, keep their last look), tyres (padding, knocked out, compound looks, rebinding only on a
// real change), differences (the trend recolours without a new text) and the DRS cell.
#include "display/components/CountComponent.h"
#include "display/components/DeltaComponent.h"
#include "display/components/IndicatorComponent.h"
#include "display/components/SpeedComponent.h"
#include "display/components/TimeDiffComponent.h"
#include "display/components/TyreComponent.h"
#include "tests/display/DisplayCellFixture.h"
#include "ui/flashable/OverlayText.h"

using namespace Korvane::Display;
using namespace Korvane::Timing;
using namespace displaytests;

namespace {

// The setter is passed in because the look types name their key field differently: State for
// speeds and deltas, TyreState for counts. The looks and key types must be named at the call; the
// setter's type is deduced.
template <class Looks, class Key, class SetKey> std::shared_ptr<Looks> LooksOf(std::initializer_list<std::pair<Key, engine::Color32>> entries, SetKey set) {
    auto looks = std::make_shared<Looks>();
    for (const auto& [key, colour] : entries) {
        auto look = Tinted<typename Looks::LookType>(colour);
        set(*look, key);
        looks->Assets.push_back(look);
    }
    return looks;
}

// Every look is white, so these looks cannot be told apart by colour; the tyre test checks the
// chosen state's name instead.
std::shared_ptr<TyreAssets> TyreLooks(std::initializer_list<std::string> states) {
    auto looks = std::make_shared<TyreAssets>();
    for (const auto& state : states) {
        auto look = Tinted<TyreAsset>(White);
        look->TyreState = state;
        looks->Assets.push_back(look);
    }
    return looks;
}

} // namespace

TEST_F(DisplayCells, ASpeedStateWithoutALookIsLoggedOnEveryUpdate) {
    auto& cell = Make<SpeedComponent>("SpeedTrap");
    cell.Assets = LooksOf<SpeedAssets, SpeedState>({{SpeedState::Default, White}}, [](SpeedAsset& l, SpeedState s) { l.State = s; });
    auto speed = SpeedTrapVO::InstanceOf();
    speed->SetText("312");
    cell.SetData(speed);
    Step();
    EXPECT_EQ(cell.Flashable->Label->text(), "312");
    // Each change gets its own frame, so the cell updates twice while it is in a state without a
    // look. The new state logs the first error, and the new text, with the state still expired,
    // logs the second.
    speed->SetState(SpeedState::Expired);
    Step();
    speed->SetText("305");
    Step();
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 2u);
    EXPECT_EQ(cell.Flashable->Label->text(), "312") << "the cell keeps its last look and text";
    // Removes the two expected errors, so they are not left in the fixture's log when the test
    // ends.
    log.Clear();
}

TEST_F(DisplayCells, CountsAndDeltasKeepTheirLastLookWhenUnbound) {
    auto& laps = Make<LapCountComponent>("Laps");
    laps.CountAssets = LooksOf<CountAssets, CountState>({{CountState::Default, White}}, [](CountAsset& l, CountState s) { l.TyreState = s; });
    auto count = LapCountVO::InstanceOf();
    count->SetText("14").SetState(CountState::Default);
    laps.SetData(count);
    Step();
    // Unbinding clears neither the text nor the look: the label still reads "14" a frame later.
    laps.SetData(nullptr);
    Step();
    EXPECT_EQ(laps.Flashable->Label->text(), "14");

    auto& delta = Make<PositionDeltaComponent>("Delta");
    delta.StateAssets = LooksOf<DeltaAssets, DeltaState>({{DeltaState::Gaining, Green}}, [](DeltaAsset& l, DeltaState s) { l.State = s; });
    auto places = PositionDeltaVO::InstanceOf();
    places->SetText("2").SetState(DeltaState::Gaining);
    delta.SetData(places);
    Step();
    // The text and the state change together, but without a look for the new state neither is
    // shown. The label stays at "2", and unlike a speed cell this one logs nothing.
    places->SetText("1").SetState(DeltaState::Losing); // no look for losing
    Step();
    EXPECT_EQ(delta.Flashable->Label->text(), "2");
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(DisplayCells, ATyreAgeHandedAnEqualValueStaysBound) {
    auto& cell = Make<TyreAgeComponent>("Age");
    cell.CountAssets = LooksOf<CountAssets, CountState>({{CountState::Default, White}}, [](CountAsset& l, CountState s) { l.TyreState = s; });
    auto age = TyreAgeVO::InstanceOf();
    age->SetText("7").SetState(CountState::Default);
    cell.SetData(age);
    Step();
    // A different object with the same text and state. The cell compares by value, so it keeps the
    // object it was first given and does not flash a second time.
    auto same = TyreAgeVO::InstanceOf();
    same->SetText("7").SetState(CountState::Default);
    cell.SetData(same);
    Step();
    EXPECT_EQ(cell.Data(), age);
    EXPECT_EQ(cell.Flashable->flashes(), 1);
    cell.SetData(LapCountVO::InstanceOf()); // another type counts as none: unbinds
    EXPECT_EQ(cell.Data(), nullptr);
}

TEST_F(DisplayCells, TyreTextsArePaddedAndKnockedOutCarsTakeTheirLookWhileAsked) {
    struct Case {
        int digits;
        std::string text;
        bool knockedOut, applyKnockedOut;
        std::string shown;
        std::string look;
    };
    // Padding fills up to the number of digits: with two digits "5" becomes "05", while "12" is
    // already long enough and "-" is left as it is. The knocked-out look needs both flags; with
    // the car out but the option off, the cell keeps SOFT.
    const Case cases[] = {
        {2, "5", false, true, "05", "SOFT"},  {2, "12", false, true, "12", "SOFT"},
        {2, "-", false, true, "-", "SOFT"},   {1, "5", false, true, "5", "SOFT"},
        {1, "3", true, true, "3", "KNOCKEDOUT"}, {1, "3", true, false, "3", "SOFT"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The cells are not destroyed between the cases, so the counter gives each one its own
        // name.
        auto& cell = Make<TyreStartLapsComponent>("Tyre" + std::to_string(n++));
        cell.numberOfDigits = c.digits;
        cell.ApplyKnockedOut = c.applyKnockedOut;
        cell.TyreAssets = TyreLooks({"SOFT", "KNOCKEDOUT"});
        auto tyre = TyreStartLapsVO::InstanceOf();
        tyre->SetState("SOFT");
        tyre->SetText(c.text);
        tyre->SetKnockedOut(c.knockedOut);
        cell.SetData(tyre);
        // The text and the state are first asked for directly, before a frame has run; the label
        // is checked after the step to show that the same text reaches the screen.
        EXPECT_EQ(cell.ProcessText(c.text), c.shown) << c.text;
        EXPECT_EQ(cell.StateOf(tyre.get(), TyreState::Unknown), c.look) << c.text;
        Step();
        EXPECT_EQ(cell.Flashable->Label->text(), c.shown);
    }
}

TEST_F(DisplayCells, ACompoundCellWithoutAValueShowsHiddenUnlessAskedForUnknown) {
    auto looks = std::make_shared<TyreCompoundStateAssets>();
    // All three looks are for new sets. That leaves a used soft set without a match, although its
    // compound is in the list.
    for (auto [state, used] : {std::pair{"HIDDEN", false}, {"UNKNOWN", false}, {"SOFT", false}}) {
        auto look = std::make_shared<TyreCompoundStateAsset>();
        look->State = state;
        look->UsedTyres = used;
        look->Colour = GradientAnimation::Constant(White);
        look->LabelKey = std::string("Tyre.") + state;
        looks->Assets.push_back(look);
    }
    for (bool unknown : {false, true}) {
        auto& cell = Make<TyreCompoundComponent>(unknown ? "Unknown" : "Hidden");
        cell.displayUnknown = unknown;
        cell.TyreCompoundStateAssets = looks;
        // No data has been bound yet, so what the cell shows after this frame is its own choice
        // for a missing value.
        Step();
        ASSERT_TRUE(cell.Flashable);
        EXPECT_EQ(cell.Flashable->Overlay->ResourceKey(), unknown ? "Tyre.UNKNOWN" : "Tyre.HIDDEN");
        auto used = TyreCompoundVO::InstanceOf();
        used->SetState("SOFT");
        used->SetUsed(true); // only the new-set look exists: the cell keeps its look
        cell.SetData(used);
        Step();
        // The one flash came from the hidden or unknown look. A look must match the compound and
        // the used flag together, so the used soft set finds none and causes no second flash.
        EXPECT_EQ(cell.Flashable->flashes(), 1);
    }
}

TEST_F(DisplayCells, ADifferenceRecoloursWhenOnlyItsTrendTurns) {
    auto& cell = Make<LaptimeDiffComponent>("LapDiff");
    cell.CompareAssets = LooksOf<CompareAssets, DataOffsetState>(
        {{DataOffsetState::Faster, Green}, {DataOffsetState::Slower, Purple}},
        [](DataComprareAsset& l, DataOffsetState s) { l.State = s; });
    auto diff = LapTimeDiffVO::InstanceOf();
    diff->SetText("0.210");
    diff->SetState(DataOffsetState::Faster);
    cell.SetData(Korvane::Timing::TimeVOPtr(diff));
    Step();
    EXPECT_EQ(TextColour(*cell.Flashable), engine::Color(Green));
    // The text stays "0.210" and the state alone changes, so a cell that repainted for new texts
    // only would stay green.
    diff->SetState(DataOffsetState::Slower);
    // Half a second of frames gives the change time to finish before the colour is compared
    // exactly.
    StepFor(0.5);
    EXPECT_EQ(TextColour(*cell.Flashable), engine::Color(Purple));
    cell.SetData(Korvane::Timing::TimeVOPtr(LapTimeVO::InstanceOf()));
    EXPECT_EQ(cell.Data(), nullptr) << "a time that is no difference counts as none";
}

TEST_F(DisplayCells, TheDrsCellFollowsItsRowsTelemetry) {
    auto& cell = Make<DrsIndicatorCellComponent>("Drs");
    auto looks = std::make_shared<DrsIndicatorStates>();
    // Value 12 is green while 8 and 10 are white, so the colour tells whether the cell has moved
    // on from its default value of 10.
    for (int value : {8, 10, 12}) {
        auto look = Tinted<DrsIndicatorState>(value == 12 ? Green : White);
        look->DRSState = static_cast<StreamFeeds::DRSState>(value);
        looks->Assets.push_back(look);
    }
    cell.States = looks;
    auto telemetry = std::make_shared<TelemetryVO>();
    cell.SetData(telemetry);
    // Checked before a frame has run: the cell takes the value as soon as it is bound.
    EXPECT_EQ(static_cast<int>(cell.Value()), 10) << "the default DRS value";
    Step();
    ASSERT_TRUE(cell.flashableComponent);
    telemetry->SetDrsState(static_cast<StreamFeeds::DRSState>(12));
    StepFor(0.5);
    EXPECT_EQ(TextColour(*cell.flashableComponent), engine::Color(Green));
    // A value without a look leaves the last one in place, so the cell stays green instead of
    // returning to white.
    telemetry->SetDrsState(static_cast<StreamFeeds::DRSState>(3)); // no look
    StepFor(0.5);
    EXPECT_EQ(TextColour(*cell.flashableComponent), engine::Color(Green));
}
