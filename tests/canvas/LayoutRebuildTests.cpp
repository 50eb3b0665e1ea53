// How much layout work marks and changes cause: marking is constant time, a resize lays every group
// out once, a change stops climbing where sizes stay the same, and size-changed events wait for the
// end of the pass.
#include "CanvasTestSupport.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutRebuilder.h"

#include <vector>

using namespace engine;
using canvas_test::CanvasFixture;

namespace {

// Counts the horizontal step as one pass, then hands over to the base class so that the layout
// still takes place. CountingColumn does the same for the vertical group.
struct CountingRow : HorizontalLayoutGroup {
    int passes = 0;
    void SetLayoutHorizontal() override {
        ++passes;
        HorizontalLayoutGroup::SetLayoutHorizontal();
    }
};

struct CountingColumn : VerticalLayoutGroup {
    int passes = 0;
    void SetLayoutHorizontal() override {
        ++passes;
        VerticalLayoutGroup::SetLayoutHorizontal();
    }
};

// A column of rows of cells; each cell is a fixed 40-unit group around one label-like element.
struct Grid {
    static constexpr int Rows = 3, Cells = 4;
    CountingColumn* column = nullptr;
    std::vector<CountingRow*> rows;
    // Stored row by row, in step with cellSizes and labels: cell c of row r is at r * Cells + c,
    // so index 1 is the second cell of the first row.
    std::vector<CountingRow*> cells;
    std::vector<LayoutElement*> cellSizes, labels;

    explicit Grid(GameObject& parent) {
        auto& object = GameObject::Create("Grid", &parent);
        RectTransform& rect = RectOf(object);
        // With both anchors on one point the size delta is the size itself, so the grid is 190 by
        // 90 whatever its parent measures, and tests resize it by setting the delta.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({190, 90});
        column = &object.AddComponent<CountingColumn>();
        for (int r = 0; r < Rows; ++r) {
            auto& row = GameObject::Create("Row", &object);
            RectOf(row);
            rows.push_back(&row.AddComponent<CountingRow>());
            for (int c = 0; c < Cells; ++c) {
                auto& cell = GameObject::Create("Cell", &row);
                RectOf(cell);
                cells.push_back(&cell.AddComponent<CountingRow>());
                // Keeps the label at its own preferred width, which the tests read back, instead
                // of stretching it over the cell.
                cells.back()->SetChildForceExpandWidth(false);
                // Sits on the same object as the cell's group and fixes the preferred width at 40,
                // so a wider label does not make the cell ask for more room.
                cellSizes.push_back(&cell.AddComponent<LayoutElement>());
                cellSizes.back()->SetPreferredWidth(40);
                auto& label = GameObject::Create("Label", &cell);
                RectOf(label);
                labels.push_back(&label.AddComponent<LayoutElement>());
                labels.back()->SetPreferredWidth(10);
            }
        }
    }
    void ResetCounts() {
        column->passes = 0;
        for (auto* row : rows)
            row->passes = 0;
        for (auto* cell : cells)
            cell->passes = 0;
    }
    int CellPasses() const {
        int passes = 0;
        for (auto* cell : cells)
            passes += cell->passes;
        return passes;
    }
};

} // namespace

TEST_F(CanvasFixture, MarkingManyRectsLooksAtNoPendingEntries) {
    constexpr int Count = 16000;
    std::vector<RectTransform*> rects;
    for (int i = 0; i < Count; ++i) {
        auto& object = GameObject::Create("Fitted", &root);
        object.AddComponent<ContentSizeFitter>(); // a layout root of its own, marked as it wakes
        rects.push_back(&RectOf(object));
    }
    // Makes sure each rect is already pending, so the measured round below consists of repeated
    // marks only.
    for (RectTransform* rect : rects)
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    // The counters are running totals, so the test compares differences from this copy.
    const auto before = LayoutRebuilder::counters();
    for (RectTransform* rect : rects)
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    EXPECT_EQ(LayoutRebuilder::counters().marks - before.marks, static_cast<std::uint64_t>(Count));
    // A scan of the pending list would look at Count * Count / 2 entries.
    EXPECT_LE(LayoutRebuilder::counters().pendingEntriesExamined - before.pendingEntriesExamined,
              static_cast<std::uint64_t>(Count));
    // Repeated marks add no entries: each rect was marked at least twice and is pending once.
    EXPECT_EQ(LayoutRebuilder::pendingCount(), static_cast<std::size_t>(Count));
    Frame();
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 0u);
}

TEST_F(CanvasFixture, ResizingTheGridLaysEveryGroupOutOnce) {
    Grid grid(root);
    // The first frame does the layout that building the grid called for. Counts are reset after
    // it, so they cover the resize alone.
    Frame();
    EXPECT_FLOAT_EQ(RectOf(grid.rows[0]->gameObject()).rect().width, 190);
    grid.ResetCounts();
    RectOf(grid.column->gameObject()).SetSizeDelta({150, 90});
    Frame();
    EXPECT_FLOAT_EQ(RectOf(grid.rows[0]->gameObject()).rect().width, 150);
    EXPECT_EQ(grid.column->passes, 1);
    for (auto* row : grid.rows)
        EXPECT_EQ(row->passes, 1);
    EXPECT_EQ(grid.CellPasses(), Grid::Rows * Grid::Cells);
    grid.ResetCounts();
    Frame();
    EXPECT_EQ(grid.column->passes + grid.CellPasses(), 0); // nothing left marked
}

// A label going from 10 to 12 leaves its cell at 40, so only that cell is laid out again. A cell
// going from 40 to 50 changes what its row asks for, the change reaches the column, and all 12
// cells below it are laid out again.
TEST_F(CanvasFixture, AChangeClimbsOnlyAsFarAsLayoutSizesChange) {
    struct Case {
        const char* what;
        bool cellGrows; // else only the label inside the fixed-width cell changes
        int columnPasses, firstRowPasses, otherRowPasses, cellPasses;
    } cases[] = {
        {"label in a fixed cell", false, 0, 0, 0, 1},
        {"cell width", true, 1, 1, 1, Grid::Rows * Grid::Cells},
    };
    for (const auto& each : cases) {
        Grid grid(root);
        Frame();
        grid.ResetCounts();
        // Either change is made in the first row, so passes in the other two show whether the work
        // spread through the column.
        if (each.cellGrows)
            grid.cellSizes[1]->SetPreferredWidth(50);
        else
            grid.labels[1]->SetPreferredWidth(12);
        Frame();
        EXPECT_EQ(grid.column->passes, each.columnPasses) << each.what;
        EXPECT_EQ(grid.rows[0]->passes, each.firstRowPasses) << each.what;
        // Adds up two rows, hence twice the count expected of each.
        EXPECT_EQ(grid.rows[1]->passes + grid.rows[2]->passes, 2 * each.otherRowPasses) << each.what;
        EXPECT_EQ(grid.CellPasses(), each.cellPasses) << each.what;
        EXPECT_FLOAT_EQ(RectOf(grid.labels[1]->gameObject()).rect().width, each.cellGrows ? 10 : 12)
            << each.what;
        // Removes this case's grid before the next one is built under the same root.
        Object::DestroyImmediate(&grid.column->gameObject());
    }
}

TEST_F(CanvasFixture, SizeChangedEventsComeAfterTheWholePass) {
    Grid grid(root);
    Frame();
    RectTransform& first = RectOf(grid.rows[0]->gameObject());
    RectTransform& last = RectOf(grid.rows.back()->gameObject());
    // Gets one entry per event, so the final comparison checks the number of events as well as the
    // width.
    std::vector<float> lastRowWidthSeen;
    // Listens on the first row but reads the last one. An event sent in the middle of the pass
    // could still find the last row at its old width of 190.
    first.dimensionsChanged.AddListener([&] {
        EXPECT_FALSE(LayoutRebuilder::inLayoutPass());
        lastRowWidthSeen.push_back(last.rect().width);
    });
    RectOf(grid.column->gameObject()).SetSizeDelta({120, 90});
    Frame();
    EXPECT_EQ(lastRowWidthSeen, std::vector<float>{120});
}
