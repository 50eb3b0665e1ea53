// The display cells on a simulated frame clock: the look per state and its first, immediate paint,
// one flash per frame of changes, re-attaching when enabled again, segment strips that grow, the row
// background by parity, the position cell's looks, headshot answers that arrive late, and the pit
// highlight once per pit entry.
#include "display/components/BackgroundComponent.h"
#include "display/components/IntervalDiffComponent.h"
#include "display/components/PositionComponent.h"
#include "display/components/SegmentComponent.h"
#include "display/components/TimeComponent.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "tests/display/DisplayCellFixture.h"

#include <gtest/gtest.h>

using namespace Korvane::Display;
using namespace Korvane::Timing;
using namespace displaytests;

namespace {

// The look's colour is what lets a test tell which state was painted, so each state in a set
// should get a different one.
std::shared_ptr<TimeAsset> TimeLookOf(TimeState state, engine::Color32 colour) {
    auto look = Tinted<TimeAsset>(colour);
    look->TimeState = state;
    return look;
}

// Four states have a look here. The Hidden one is transparent in all its colours, so it paints
// nothing visible.
std::shared_ptr<TimeAssets> LapLooks() {
    auto looks = std::make_shared<TimeAssets>();
    looks->Assets = {TimeLookOf(TimeState::Default, White), TimeLookOf(TimeState::PersonalBest, Green),
                     TimeLookOf(TimeState::OverallBest, Purple), TimeLookOf(TimeState::Hidden, {0, 0, 0, 0})};
    return looks;
}

} // namespace

// The setters only change the value object. The cell is checked after a Step, so whatever was set
// before that Step counts as one update.
TEST_F(DisplayCells, ATimeCellShowsItsFirstLookAtOnceAndFlashesOncePerFrameOfChanges) {
    auto& cell = Make<LapTimeComponent>("LastLap");
    cell.TimeAssets = LapLooks();
    auto lap = LapTimeVO::InstanceOf();
    lap->SetText("1:31.002");
    cell.SetData(lap);
    Step();
    ASSERT_TRUE(cell.Flashable);
    EXPECT_EQ(cell.Flashable->Label->text(), "1:31.002");
    // Binding counts as the first flash, although it paints without animating. The later counts of
    // 2 and 3 build on this 1.
    EXPECT_EQ(cell.Flashable->flashes(), 1);
    EXPECT_FALSE(cell.Flashable->IsFlashing()) << "the first update paints its end colours at once";
    EXPECT_EQ(TextColour(*cell.Flashable), engine::Color(White));

    // Text and state change before the same Step. Were each setter to flash by itself, the count
    // below would be 3 and not 2.
    lap->SetText("1:30.114");
    lap->SetState(TimeState::OverallBest);
    Step();
    EXPECT_EQ(cell.Flashable->flashes(), 2) << "a new text and state of one delta flash once";
    EXPECT_TRUE(cell.Flashable->IsFlashing());
    EXPECT_EQ(cell.Flashable->Label->text(), "1:30.114");
    // Half a second is enough for the flash to end, so the text then holds the new state's colour
    // and no blend of the old and new ones.
    StepFor(0.5);
    EXPECT_FALSE(cell.Flashable->IsFlashing());
    EXPECT_EQ(TextColour(*cell.Flashable), engine::Color(Purple));

    cell.SetData(lap);
    // Three frames instead of one, so that a flash started a frame or two late would be counted
    // too.
    Step(3);
    EXPECT_EQ(cell.Flashable->flashes(), 2) << "binding the bound value again changes nothing";
    lap->SetText("1:30.500");
    Step();
    EXPECT_EQ(cell.Flashable->flashes(), 3) << "a new text in the same state flashes too";
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

// Three texts tell the cases apart: +1.000 is shown before disabling, +1.200 is set while
// disabled, and +1.450 is set after enabling.
TEST_F(DisplayCells, ACellDisabledAndEnabledAgainFollowsItsValue) {
    auto& cell = Make<GapComponent>("Gap");
    cell.TimeAssets = LapLooks();
    auto gap = GapVO::InstanceOf();
    gap->SetText("+1.000");
    cell.SetData(gap);
    Step();
    cell.SetEnabled(false);
    gap->SetText("+1.200");
    Step();
    EXPECT_EQ(cell.Flashable->Label->text(), "+1.000") << "a disabled cell waits";
    cell.SetEnabled(true);
    Step();
    EXPECT_EQ(cell.Flashable->Label->text(), "+1.200") << "enabling shows the value as it is";
    // The previous check could pass by reading the value once on enabling. This change reaches the
    // label only if the cell listens to its value again.
    gap->SetText("+1.450");
    Step();
    EXPECT_EQ(cell.Flashable->Label->text(), "+1.450") << "and later changes still reach the cell";
}

// No frame is stepped in this test, so each expectation sees what the setter just before it caused
// directly. With updateOnLoopChangeOnly set, a new difference is held back until the followed lap
// time changes.
TEST_F(DisplayCells, AnIntervalDifferenceFollowsTheDriverWhoIsNotLeading) {
    auto& cell = Make<IntervalDiffComponent>("Diff");
    cell.Label = &Quillory::Sprigo::UI::Builder::Built(cell.gameObject()).Label("");
    cell.updateOnLoopChangeOnly = true;
    auto first = LapTimeVO::InstanceOf(), second = LapTimeVO::InstanceOf();
    // The Leader state decides who is followed: the first time has it, so the second one is the
    // trigger until the state changes below.
    first->SetState(TimeState::Leader);
    auto diff = IntervalDiffVO::InstanceOf();
    diff->SetTime(first).SetTime2(second);
    cell.SetData(diff);
    EXPECT_EQ(cell.Label->text(), "--") << "an empty difference shows the constant text";

    diff->SetText("+0.412");
    diff->SetState(DataOffsetState::Slower);
    EXPECT_EQ(cell.Label->text(), "--") << "a new difference waits for the followed time";
    first->SetText("1:30.000");
    EXPECT_EQ(cell.Label->text(), "--") << "the leader's time is not followed";
    // The followed time changes, and the waiting "+0.412" appears with an "s" added. The arrow
    // takes its state from the difference in the same update.
    second->SetText("1:30.412");
    EXPECT_EQ(cell.Label->text(), "+0.412s");
    EXPECT_EQ(cell.ArrowState(), DataOffsetState::Slower);

    first->SetState(TimeState::Default); // the first driver no longer leads: follow them
    diff->SetText("-0.100");
    // The second time was the trigger before, but now its change must leave the old text standing.
    second->SetText("1:29.900");
    EXPECT_EQ(cell.Label->text(), "+0.412s");
    // The trailing space makes the text differ from the "1:30.000" set earlier, so it counts as a
    // change although the lap time reads the same.
    first->SetText("1:30.000 ");
    EXPECT_EQ(cell.Label->text(), "-0.100s");
    // Clearing does not wait for a lap time as the other changes do. It brings back the constant
    // text and resets the arrow to Unknown.
    diff->SetText("");
    EXPECT_EQ(cell.Label->text(), "--") << "an emptied difference shows at once";
    EXPECT_EQ(cell.ArrowState(), DataOffsetState::Unknown);
}

// The strip reads the same list object twice, first with six entries and then with eight. It has
// to compare the list with the blocks it already has, since the pointer does not change.
TEST_F(DisplayCells, ASegmentStripGrowsWithItsSectorAndAnnouncesItsWidthOnce) {
    auto& strip = Make<SegmentComponent>("Segments");
    auto looks = std::make_shared<SegmentAssets>();
    auto purple = Tinted<SegmentAsset>(Purple);
    purple->Status = StreamFeeds::TimingValueFlags::OverallFastest;
    // Only OverallFastest has a look, so blocks with another status have nothing to paint.
    looks->Assets = {purple};
    strip.States = looks;
    std::vector<float> widths;
    // The listener records each announced width, so the number of entries shows how often the
    // strip announced and their order shows that it grew.
    strip.OnWidthChange.AddListener([&](float w) { widths.push_back(w); });
    auto list = std::make_shared<SegmentComponent::SegmentList>();
    auto append = [&] {
        auto holder = std::make_shared<SegmentVOHolder>();
        holder->SetValue(SegmentVO::InstanceOf());
        list->push_back(holder);
    };
    for (int i = 0; i < 6; ++i)
        append();
    strip.SetSegmentVOs(list);
    ASSERT_EQ(strip.SegmentBlocks().size(), 6u);
    // Two entries are added before one call, and the width is announced once for the call, not
    // once per block: two calls give two widths.
    append();
    append();
    strip.SetSegmentVOs(list);
    EXPECT_EQ(strip.SegmentBlocks().size(), 8u);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_GT(widths[1], widths[0]);

    // This frame lets the new blocks take in their first status, for which there is no look. The
    // count of 1 below therefore belongs to the status change alone.
    Step();
    (*list)[7]->Value()->SetStatus(StreamFeeds::TimingValueFlags::OverallFastest);
    Step();
    auto* block = strip.SegmentBlocks()[7].Get();
    EXPECT_EQ(block->Flashable->flashes(), 1);
    // A block that never had a look may have no Flashable at all, so a missing one counts as zero
    // flashes.
    EXPECT_EQ(strip.SegmentBlocks()[6]->Flashable ? strip.SegmentBlocks()[6]->Flashable->flashes() : 0, 0)
        << "a status without a look leaves its block alone";
}

// The two looks share the Default state and differ only in Even and colour, so parity is the only
// thing that can choose between them.
TEST_F(DisplayCells, TheRowBackgroundTakesTheLookOfItsParity) {
    auto looks = std::make_shared<BackgroundAssets>();
    for (bool even : {true, false}) {
        auto look = Tinted<BackgroundAsset>(even ? engine::Color32{20, 23, 29, 255} : engine::Color32{24, 27, 34, 255});
        look->BackgroundState = BackgroundState::Default;
        look->Even = even;
        looks->Assets.push_back(look);
    }
    struct Case {
        int label;
        bool even;
    };
    // Parity is counted from zero while labels start at one: label 1 is row 0 and even, label 2 is
    // row 1 and odd, label 3 is row 2 and even.
    for (Case c : {Case{1, true}, Case{2, false}, Case{3, true}}) {
        auto& cell = Make<BackgroundComponent>("Background" + std::to_string(c.label));
        cell.BackgroundAssets = looks;
        auto row = BackgroundVO::InstanceOf();
        row->SetPositionLabel(c.label).SetBackgroundState(BackgroundState::Default);
        cell.SetData(row);
        Step();
        ASSERT_TRUE(cell.Flashable) << c.label;
        EXPECT_EQ(cell.Flashable->Background->color(), cell.GetCurrentState(BackgroundState::Default, c.even)
                                                           ->BackgroundColour->Gradient->Keys.back().Colour)
            << c.label;
        // Binding made the first flash. The knocked-out flag makes the second, although the
        // background state stays Default and the same look applies.
        row->SetKnockedOut(true);
        Step();
        EXPECT_EQ(cell.Flashable->flashes(), 2) << "every background event updates the row";
    }
}

namespace {

// Stands in for a grid row, so that a test can select it without building a grid.
struct SelectableRow : engine::Component, ISelectableRow {
    bool selected = false;
    engine::Event<bool> changed;
    bool IsSelected() const override { return selected; }
    engine::Event<bool>& IsSelectedChanged() override { return changed; }
    // The flag is stored before the event is raised, so a listener that asks IsSelected gets the
    // new value. Selecting the same value again raises the event again.
    void Select(bool value) {
        selected = value;
        changed.Invoke(value);
    }
};

// Selection changes only the colour of the position number, from #F2F3F5FF to pure white. The
// driver label's normal, dimmed and animated colours are the same in all these looks.
std::shared_ptr<PositionAsset> PositionLook(PositionState state, bool selected, bool icon = false) {
    auto look = std::make_shared<PositionAsset>();
    look->PositionState = state;
    look->IsSelected = selected;
    look->UseIcon = icon;
    look->PositionColour.Text = selected ? "#FFFFFFFF" : "#F2F3F5FF";
    look->DisabledPositionColour.Text = "#6B7280FF";
    look->TextColour.Text = "#F2F3F5FF";
    look->DisabledTextColor.Text = "#4F4F4FFF";
    look->AnimationTextColor.Text = "#2F80EDFF";
    return look;
}

// Three states, each selected and not selected, give six looks. Retired is left out on purpose by
// the tests: a cell in that state finds no look and logs an error.
std::shared_ptr<PositionAssets> PositionLooks() {
    auto looks = std::make_shared<PositionAssets>();
    for (auto state : {PositionState::OnTrack, PositionState::PitIn, PositionState::Pit})
        for (bool selected : {false, true})
            looks->Assets.push_back(PositionLook(state, selected));
    return looks;
}

struct PositionCell {
    engine::GameObject* object;
    FlashablePositionComponent* cell;
};

} // namespace

// MakePosition must run before a test uses row. Each headshot request is added to asked in the
// order the cell made it, with the driver label it was made for.
struct PositionCells : DisplayCells {
    SelectableRow* row = nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<PositionComponent::SpriteResponder>>> asked;

    FlashablePositionComponent& MakePosition() {
        Quillory::Sprigo::UI::Builder::Built rowObject =
            Quillory::Sprigo::UI::Builder::Built(root).Child("Row", Quillory::Sprigo::UI::Builder::Anchor::Fill);
        // The row goes on the parent of the cell's object and before the cell is added. Nothing
        // here hands it to the cell, which has to find it through the object hierarchy.
        row = &rowObject.Add<SelectableRow>();
        auto cellObject = rowObject.Child("Position", Quillory::Sprigo::UI::Builder::Anchor::Fill);
        auto& cell = cellObject.Add<FlashablePositionComponent>();
        cell.PositionLabel = &cellObject.Child("Number", Quillory::Sprigo::UI::Builder::Anchor::Fill).Label("");
        cell.DriverLabel = &cellObject.Child("Driver", Quillory::Sprigo::UI::Builder::Anchor::Fill).Label("");
        cell.HighlightIcon = &cellObject.Child("Highlight", Quillory::Sprigo::UI::Builder::Anchor::Fill).Add<engine::Image>();
        cell.HeadShot = &cellObject.Child("Headshot", Quillory::Sprigo::UI::Builder::Anchor::Fill).Add<engine::Image>();
        cell.PositionAssets = PositionLooks();
        // The request is only recorded and never answered here. The test answers through the
        // stored responder, and so decides when and in which order the results arrive.
        cell.Headshots = [this](const PositionVO& data, std::shared_ptr<PositionComponent::SpriteResponder> responder) {
            asked.emplace_back(data.DriverLabel(), std::move(responder));
        };
        return cell;
    }
};

// Both drivers have the same state, so what separates the two requests is the driver alone.
TEST_F(PositionCells, ALateHeadshotAnswerForAnEarlierDriverIsDropped) {
    auto& cell = MakePosition();
    auto first = PositionVO::InstanceOf(), second = PositionVO::InstanceOf();
    first->SetDriverLabel("VAR").SetPositionState(PositionState::OnTrack);
    second->SetDriverLabel("QUI").SetPositionState(PositionState::OnTrack);
    cell.SetData(first);
    Step();
    cell.SetData(second);
    Step();
    ASSERT_EQ(asked.size(), 2u);
    auto secondSprite = std::make_shared<engine::Sprite>();
    // The answers come in reverse order: the bound driver's first, then the one for the driver the
    // cell has left. The image must stay with the bound driver's sprite.
    asked[1].second->Result(secondSprite);
    asked[0].second->Result(std::make_shared<engine::Sprite>()); // the earlier driver's, arriving late
    EXPECT_EQ(cell.HeadShot->sprite(), secondSprite);

    auto fallback = std::make_shared<engine::Sprite>();
    cell.DefaultHeadshot = fallback;
    first->SetPositionLabel(3, 0);
    // Binding the first driver again asks for a headshot once more, and asked.back() is that
    // newest request. Its fault belongs to the bound driver, so it is not dropped as late.
    cell.SetData(first);
    Step();
    asked.back().second->Fault(std::string("offline"));
    EXPECT_EQ(cell.HeadShot->sprite(), fallback) << "a failed request shows the default headshot";
}

TEST_F(PositionCells, SelectingTheRowShowsTheSelectedLookAndItsHighlight) {
    auto& cell = MakePosition();
    auto car = PositionVO::InstanceOf();
    car->SetDriverLabel("PIK").SetPositionState(PositionState::OnTrack);
    car->SetPositionLabel(4, 0);
    cell.SetData(car);
    Step();
    EXPECT_EQ(cell.PositionLabel->text(), "4");
    EXPECT_FALSE(cell.HighlightIcon->gameObject().activeSelf());
    // The car's data does not change here, so the new look must come from the row's event.
    row->Select(true);
    Step();
    EXPECT_TRUE(cell.HighlightIcon->gameObject().activeSelf());
    // Pure white belongs to the selected look only; the other one uses #F2F3F5FF, so this colour
    // proves which look was taken.
    EXPECT_EQ(cell.PositionLabel->color(), engine::Color::white());

    car->SetPositionState(PositionState::Retired); // no look for it
    Step();
    // Exactly one line: the earlier states all had looks and logged nothing, and the missing look
    // is reported once for this update.
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u) << "a state without a look is logged";
}

TEST_F(PositionCells, ThePitHighlightRunsOncePerPitEntry) {
    auto& cell = MakePosition();
    // These are the looks' hex colours as fractions: #2F80ED is 47, 128, 237 for the animation
    // text, and #4F4F4F is 79 three times for the dimmed text.
    const engine::Color highlight(47 / 255.0f, 128 / 255.0f, 237 / 255.0f, 1), dimmed(79 / 255.0f, 79 / 255.0f, 79 / 255.0f, 1);
    auto car = PositionVO::InstanceOf();
    car->SetDriverLabel("OST").SetPositionState(PositionState::OnTrack).SetOnTrackPositionState(PositionState::OnTrack);
    cell.SetData(car);
    Step();
    // Both states change before the next Step, so the cell meets them together as one pit entry.
    auto enterPit = [&] {
        car->SetOnTrackPositionState(PositionState::PitIn);
        car->SetPositionState(PositionState::PitIn);
    };
    enterPit();
    Step();
    EXPECT_TRUE(cell.WentToPit());
    EXPECT_EQ(cell.DriverLabel->color(), highlight);
    // The number is blank while the highlight runs, and returns only with the look that follows
    // it.
    EXPECT_EQ(cell.PositionLabel->text(), "");
    StepFor(1.5);
    car->SetPositionLabel(7, engine::Time::timeAsDouble()); // an update during the highlight
    Step();
    // The car leaves the pit while the first highlight may still be running. The highlight must
    // still end, or the next entry could not start a new one.
    car->SetOnTrackPositionState(PositionState::OnTrack);
    car->SetPositionState(PositionState::OnTrack);
    StepFor(1.0);
    EXPECT_FALSE(cell.WentToPit());
    enterPit(); // the next pit entry, 2.5 s after the first
    Step();
    // Anything left over from the first entry that still ended a highlight would show here, as the
    // second one would lose its colour too early.
    StepFor(1.5);
    EXPECT_EQ(cell.DriverLabel->color(), highlight) << "the second entry keeps its whole highlight";
    StepFor(1.0);
    EXPECT_FALSE(cell.WentToPit());
    EXPECT_EQ(cell.DriverLabel->color(), dimmed) << "then the pit look, dimmed";
    // The 7 was set during the first highlight, when the number was blank. It must have been kept
    // through both runs.
    EXPECT_EQ(cell.PositionLabel->text(), "7");
}

// Only a position label is given, with no driver label, images or headshot source, so this
// component must work without them.
TEST_F(DisplayCells, TheInsightsPositionShowsItsNumberWhateverTheLook) {
    auto& cell = Make<InsightPositionComponent>("InsightPosition");
    cell.PositionLabel = &Quillory::Sprigo::UI::Builder::Built(cell.gameObject()).Label("");
    auto looks = std::make_shared<PositionAssets>();
    auto look = std::make_shared<PositionAsset>();
    look->PositionState = PositionState::Pit;
    // The one look asks for an icon and the car is in the pit, yet the number must still be shown
    // as text.
    look->UseIcon = true;
    looks->Assets.push_back(look);
    cell.PositionAssets = looks;
    auto car = PositionVO::InstanceOf();
    car->SetPositionState(PositionState::Pit);
    car->SetPositionLabel(7, 0);
    cell.SetData(car);
    Step();
    EXPECT_EQ(cell.PositionLabel->text(), "7");
}
