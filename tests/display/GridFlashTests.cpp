// The Laps grid's cells hosting the display components, on the simulated frame clock: a cell shows its
// first value at once and flashes once per frame in which its value's text or state changed; rows keep
// their cells and components across reorders; the row background takes its parity's look with the
// selected look over it; the driver cell highlights a pit entry once.
#include "../model/SnapshotFixture.h"
#include "GridFixture.h"
#include "display/grid/TypedCells.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/look/Theme.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;
using Display::Row;

namespace {

// The tests change the cars' values in place through Car and then run a frame, which is when the
// grid's cells take the change up. Car indexes count cars only and follow the order of `rows`, not
// the order the grid shows.
class GridFlashTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
        context = &MakeContext("Page");
        Frames(1);
        scene = std::make_unique<GridScene>(*this, context->gameObject(), 1280, 720);
        Frames(1);
        laps = Display::GridConfigurations::Get("Laps");
        scene->Grid().SetConfiguration(laps);
        // The grid is configured before it gets its rows, and the frame after SetData paints the
        // first values, so each test starts with cells that have already had their first update.
        rows = page.Build(model_test::RaceSnapshot(3));
        scene->Grid().SetData(*rows);
        Frames(1);
    }

    // The holder of the index-th car, separators skipped.
    const Timing::CellHolderPtr& HolderOf(std::size_t index) const {
        // The type check stands before the decrement, so a separator does not use up an index.
        // With car, separator, car and index 1, the first car lowers it to 0, the separator is
        // passed over and the second car is returned.
        for (const auto& holder : *rows)
            if (dynamic_cast<Timing::DriverDataVO*>(holder->Value().get()) && index-- == 0) return holder;
        throw std::out_of_range("no such car");
    }
    std::size_t CarCount() const {
        std::size_t count = 0;
        for (const auto& holder : *rows)
            count += dynamic_cast<Timing::DriverDataVO*>(holder->Value().get()) != nullptr;
        return count;
    }
    Timing::DriverDataVO& Car(std::size_t index) const {
        // The static cast holds because HolderOf returns a holder only after the same type has
        // been checked on its value.
        return *static_cast<Timing::DriverDataVO*>(HolderOf(index)->Value().get());
    }
    // Asks the grid for the row by holder, so `rows` must be the list last given to the grid; the
    // result is dereferenced unchecked.
    Row& RowOf(std::size_t index) const { return *scene->Grid().GetRowUsing(HolderOf(index)); }
    // Returns null both when no column has the key and when the matching cell is no DataCell.
    Display::DataCell* CellOf(const Row& row, const char* key) const {
        for (auto* cell : row.Container()->Cells())
            if (cell->ColumnId() && cell->ColumnId()->GetColumnNameKey() == key) return dynamic_cast<Display::DataCell*>(cell);
        return nullptr;
    }
    // Null for a cell of another type and for a null cell, since a dynamic cast of null yields
    // null. A missing column therefore ends in the caller's null check.
    static Display::FlashableComponent* FlashableOf(Display::DataCell* cell) {
        if (auto* time = dynamic_cast<Display::TimeCell*>(cell)) return time->Flashable();
        if (auto* count = dynamic_cast<Display::CountCell*>(cell)) return count->Flashable();
        return nullptr;
    }
    // Counts 30 frames to the second: 0.5 gives 15 + 1 = 16 frames. The extra frame makes up for
    // the fraction the cast cuts off.
    void StepFor(double seconds) { Frames(static_cast<int>(seconds * 30) + 1); }

    // Declared before the scene and the rows, so it is destroyed after them.
    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
    std::unique_ptr<GridScene> scene;
    RacePage page{{"Laps"}};
    Display::DataGridConfigurationPtr laps;
    // HolderOf and CarCount read this list, so a test that builds new rows replaces it together
    // with the grid's data.
    Timing::RowListPtr rows;
};

} // namespace

TEST_F(GridFlashTest, ACellShowsItsFirstValueAtOnceAndFlashesOncePerChangedFrame) {
    auto& car = Car(1);
    struct Case {
        const char* change;
        const char* column;
        std::function<void()> apply;
        // The expected rise of the flash counter over the one frame after the change.
        int flashes;
    };
    // The cases share one car and run in order. The repeated lap text counts no flash because the
    // case before it has already set 1:29.001; moved ahead of that case it would be a change.
    const std::vector<Case> cases{
        {"a new gap text", "Grid.Header.Gap", [&] { car.Gap()->SetText("+2.345"); }, 1},
        {"a new gap state", "Grid.Header.Gap", [&] { car.Gap()->SetState(Timing::TimeState::PersonalBest); }, 1},
        {"a new lap text and state in one frame", "Grid.Header.LastLap",
         [&] {
             // Both setters run before the next frame, so two changes have to end in a single
             // flash.
             car.LapTime()->SetText("1:29.001");
             car.LapTime()->SetState(Timing::TimeState::OverallBest);
         },
         1},
        {"the same lap text again", "Grid.Header.LastLap", [&] { car.LapTime()->SetText("1:29.001"); }, 0},
        {"another cell's change", "Grid.Header.Gap", [&] { car.Interval()->SetText("+0.500"); }, 0},
        {"a new lap count", "Grid.Header.Laps", [&] { car.LapCount()->SetText("13"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto* flashable = FlashableOf(CellOf(RowOf(1), c.column));
        ASSERT_NE(flashable, nullptr);
        // Sixteen frames outlast a flash of a third of a second, about ten frames, so nothing from
        // the previous case is still running when this one is measured.
        StepFor(0.5);
        ASSERT_FALSE(flashable->IsFlashing());
        // The counter runs on over the cell's life and already includes the first paint, so the
        // cases compare differences and not totals.
        const int before = flashable->flashes();
        c.apply();
        Frames(1);
        EXPECT_EQ(flashable->flashes() - before, c.flashes);
        EXPECT_EQ(flashable->IsFlashing(), c.flashes > 0) << "a flash animates over a third of a second";
        EXPECT_EQ(CellOf(RowOf(1), c.column)->Shown(), flashable->Label->text());
        StepFor(0.5);
        EXPECT_FALSE(flashable->IsFlashing()) << "and ends";
    }
    EXPECT_EQ(CellOf(RowOf(1), "Grid.Header.LastLap")->Shown(), "1:29.001");

    // A car that joins shows its cells at once, without a flash.
    auto snapshot = model_test::RaceSnapshot(4);
    rows = page.Build(snapshot);
    scene->Grid().SetData(*rows);
    Frames(1);
    ASSERT_EQ(CarCount(), 4u);
    auto* joined = FlashableOf(CellOf(RowOf(3), "Grid.Header.Gap"));
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->Label->text(), Car(3).Gap()->Text());
    // The first paint counts as a flash although nothing animates, hence 1 here together with
    // IsFlashing being false.
    EXPECT_EQ(joined->flashes(), 1);
    EXPECT_FALSE(joined->IsFlashing()) << "the first update paints its end colours at once";
}

TEST_F(GridFlashTest, RowsKeepTheirCellsAndComponentsAcrossReorders) {
    // Keyed by the car's address, because its index changes with the reorder while the object
    // stays the same.
    std::map<const Timing::DriverDataVO*, std::pair<Row*, Display::TimeComponent*>> before;
    std::map<const Timing::DriverDataVO*, int> flashes;
    ASSERT_EQ(CarCount(), 3u);
    for (std::size_t i = 0; i < CarCount(); ++i) {
        auto* gap = dynamic_cast<Display::TimeCell*>(CellOf(RowOf(i), "Grid.Header.Gap"));
        ASSERT_NE(gap, nullptr);
        before[&Car(i)] = {&RowOf(i), gap->Display()};
        flashes[&Car(i)] = gap->Flashable()->flashes();
    }
    // Copies the holders, not the cars, in reverse order. `rows` keeps its order, so the new order
    // is read from `reversed` below and not through Car.
    Timing::RowList reversed(rows->rbegin(), rows->rend());
    scene->Grid().SetData(reversed);
    Frames(3);
    const auto ordered = scene->Grid().OrderedRows();
    ASSERT_EQ(ordered.size(), reversed.size());
    // Places in the grid's rows and in `reversed` correspond one to one, separators included,
    // which is why the sizes are asserted first and separators skipped afterwards.
    for (std::size_t i = 0; i < reversed.size(); ++i) {
        const auto* car = dynamic_cast<const Timing::DriverDataVO*>(reversed[i]->Value().get());
        if (!car) continue;
        SCOPED_TRACE(car->RacingNumber());
        EXPECT_EQ(ordered[i], before[car].first) << "the car's row moved, none was made";
        auto* gap = dynamic_cast<Display::TimeCell*>(CellOf(*ordered[i], "Grid.Header.Gap"));
        ASSERT_NE(gap, nullptr);
        EXPECT_EQ(gap->Display(), before[car].second) << "with the component it hosts";
        EXPECT_EQ(gap->Display()->Data(), car->Gap()) << "still bound to the car's own cell";
        EXPECT_EQ(gap->Flashable()->flashes(), flashes[car]) << "a reorder alone does not flash";
    }
}

TEST_F(GridFlashTest, TheRowBackgroundTakesItsParitysLookWithTheSelectedLookOver) {
    const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
    // Falls back to the clear colour when the cell, its flashable or the background image is
    // missing, so the lookup never dereferences null.
    auto backgroundOf = [](Row& row) {
        auto* cell = row.gameObject().GetComponentInChildren<Display::BackgroundCell>();
        return cell && cell->Flashable() && cell->Flashable()->Background ? cell->Flashable()->Background->color()
                                                                        : engine::Color::clear();
    };
    // A row without a child of that name counts as not selected.
    auto selectionShown = [](Row& row) {
        for (auto* child : row.gameObject().children())
            if (child->name() == "Selection") return child->activeSelf();
        return false;
    };
    struct Case {
        std::size_t car;
        bool select;
        const char* background;
        bool selectedLook;
    };
    // A look marked Even serves the odd places: the first and third rows.
    const std::vector<Case> cases{
        {0, false, "row.even", false},
        {1, false, "row.odd", false},
        {2, false, "row.even", false},
        {1, true, "row.odd", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "car " << c.car << (c.select ? " selected" : ""));
        Row& row = RowOf(c.car);
        // The selecting case comes last, so the unselected looks are checked before any click. It
        // reuses car 1 to show that the odd background stays under the selection.
        if (c.select) row.HandleButtonOnClick();
        Frames(1);
        EXPECT_EQ(backgroundOf(row), theme.Colour(c.background));
        EXPECT_EQ(selectionShown(row), c.selectedLook);
    }
}

TEST_F(GridFlashTest, TheDriverCellHighlightsAPitEntryOnce) {
    auto* driver = dynamic_cast<Display::DriverInfoDataCell*>(CellOf(RowOf(0), "Grid.Header.Driver"));
    ASSERT_NE(driver, nullptr);
    auto* position = driver->Display();
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(driver->Shown(), Car(0).Position()->DriverLabel());
    EXPECT_FALSE(position->PitAnimationRunning());

    // The car spends a frame on track first, so that the next state is a change from track to pit.
    Car(0).Position()->SetPositionState(Timing::PositionState::OnTrack);
    Frames(1);
    Car(0).Position()->SetPositionState(Timing::PositionState::PitIn);
    Frames(1);
    EXPECT_TRUE(position->PitAnimationRunning()) << "entering the pit from the track";
    Car(0).Position()->SetPositionState(Timing::PositionState::Pit);
    Frames(1);
    // The wait is taken from the component's own setting, with a tenth of a second to spare. The
    // car is still in the pit then, so the end comes from the time and not from a new state.
    StepFor(position->timeToKeepDriverHighlighted + 0.1);
    EXPECT_FALSE(position->PitAnimationRunning()) << "one run per entry, over after its time";
    EXPECT_FALSE(position->WentToPit());
    Car(0).Position()->SetPositionState(Timing::PositionState::PitOut);
    Frames(1);
    EXPECT_FALSE(position->PitAnimationRunning()) << "leaving the pit is no entry";
}
