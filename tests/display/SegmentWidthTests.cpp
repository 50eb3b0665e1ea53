// The Segments grid's sector columns take the width their mini-sector marks need: marks wider than the
// column widen it once, in every row, and the column then settles; marks that fit change nothing.
#include "../model/SnapshotFixture.h"
#include "GridFixture.h"
#include "display/grid/TypedCells.h"

#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;

namespace {

// Sets up a three-car Segments grid with its data laid out, and remembers the column widths so
// that TearDown can put them back.
class SegmentWidthTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
        context = &MakeContext("Page");
        Frames(1);
        scene = std::make_unique<GridScene>(*this, context->gameObject(), 1280, 720);
        Frames(1);
        configuration = Display::GridConfigurations::Get("Segments");
        // The widths are read before the grid gets the configuration and its rows, since layout
        // may change them. Each pair is (minimum, preferred), at the same index as its column.
        for (const auto& column : configuration->Columns)
            authored.push_back({column->MinimumWidth(), column->PreferredWidth()});
        scene->Grid().SetConfiguration(configuration);
        rows = page.Build(model_test::RaceSnapshot(3));
        scene->Grid().SetData(*rows);
        Frames(2);
    }
    // Every grid of a name shares its configuration: the widths learnt here go back for the others.
    void TearDown() override {
        // Counting over the saved pairs means nothing is touched if SetUp stopped before saving
        // any.
        for (std::size_t i = 0; i < authored.size(); ++i)
            configuration->Columns[i]->SetPreferredWidth(authored[i].second).SetMinimumWidth(authored[i].first);
    }
    Timing::DriverDataVO* FirstCar() const {
        for (const auto& holder : *rows)
            if (auto* car = dynamic_cast<Timing::DriverDataVO*>(holder->Value().get())) return car;
        return nullptr;
    }
    // n counts from 0 among the SegmentCell columns only: seen goes up just when the prototype
    // matches, so other columns in between do not shift it. The answer is null when there are too
    // few.
    Display::ColumnConfiguration* SectorColumn(int n) const {
        int seen = 0;
        for (const auto& column : configuration->Columns)
            if (column->GetCellPrototype() == "SegmentCell" && seen++ == n) return column.get();
        return nullptr;
    }
    // The sector-1 cells of every row, and their widths as laid out.
    std::vector<Display::SegmentCell*> SectorCells(Display::ColumnConfiguration* column) const {
        std::vector<Display::SegmentCell*> cells;
        for (auto* row : scene->Grid().OrderedRows())
            for (auto* cell : row->Container()->Cells())
                if (cell->ColumnId() == column)
                    if (auto* segment = dynamic_cast<Display::SegmentCell*>(cell)) cells.push_back(segment);
        return cells;
    }
    // Puts a new list in place of the old one, so a later call can also lower the number of marks.
    static void GiveMarks(Timing::SectorTimeVO& sector, int count) {
        auto list = std::make_shared<Timing::SectorTimeVO::SegmentList>();
        for (int i = 0; i < count; ++i) {
            auto holder = std::make_shared<Timing::SegmentVOHolder>();
            holder->SetValue(Timing::SegmentVO::InstanceOf());
            list->push_back(holder);
        }
        sector.SetSegmentVO(list);
    }

    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
    // Declared after display, so the scene is destroyed before it.
    std::unique_ptr<GridScene> scene;
    RacePage page{{"Segments"}};
    Display::DataGridConfigurationPtr configuration;
    Timing::RowListPtr rows;
    std::vector<std::pair<float, float>> authored;
};

} // namespace

TEST_F(SegmentWidthTest, MarksWiderThanTheColumnWidenItInEveryRowOnce) {
    auto* column = SectorColumn(0);
    ASSERT_NE(column, nullptr);
    // Only the first car's sector gets new marks, so wider cells in the other rows can only come
    // from the shared column.
    auto sector = std::dynamic_pointer_cast<Timing::SectorTimeVO>(FirstCar()->SectorTime1());
    ASSERT_NE(sector, nullptr);
    const float authoredMinimum = column->MinimumWidth(), otherMinimum = SectorColumn(1)->MinimumWidth();
    struct Case {
        int marks;
        float minimum; // 0: the authored minimum
    };
    // Blocks of 8 with 2 between, 3 at each side: 8 marks need 84, 12 need 124, 10 then fit.
    const Case cases[] = {{8, 0}, {12, 124}, {10, 124}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marks << " marks");
        int rebuilds = 0;
        auto token = column->OnMinimumWidthChanged.AddListener([&](float) { ++rebuilds; });
        GiveMarks(*sector, c.marks);
        // Frames beyond the first give a column that keeps changing the chance to fire again and
        // be counted.
        Frames(3);
        // The listener refers to this pass's rebuilds, so it must be gone before the next pass.
        column->OnMinimumWidthChanged.RemoveListener(token);
        const float expected = c.minimum > 0 ? c.minimum : authoredMinimum;
        EXPECT_FLOAT_EQ(column->MinimumWidth(), expected);
        // The ten-mark case also expects 124 but no change, which is why the mark count is tested
        // as well as the minimum.
        EXPECT_EQ(rebuilds, c.minimum > 0 && c.marks == 12 ? 1 : 0) << "the column settles after one change";
        const auto cells = SectorCells(column);
        // One cell for each of the three cars; without this check, an empty list would pass the
        // loop below.
        ASSERT_EQ(cells.size(), 3u);
        for (auto* cell : cells)
            EXPECT_GE(cell->Transform()->rect().width, expected - 0.5f) << "every row's cell";
    }
    EXPECT_FLOAT_EQ(SectorColumn(1)->MinimumWidth(), otherMinimum) << "the other sectors keep theirs";
}
