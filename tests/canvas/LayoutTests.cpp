/*
 * Builds small UI trees under the fixture's root, runs the layout pass and compares the resulting
 * rects with sizes worked out by hand. Elements state min, preferred and flexible sizes, groups
 * share their own space among their children by those sizes, and fitters set the size of the rect
 * they sit on. Settings are made first and rects are read after Frame(), because the layout pass
 * runs there. Two tests differ: one asks LayoutUtility directly and one forces the rebuild itself.
 * World y grows upwards and the canvas top is at 100, so tops are written as 100 minus an offset.
 */
#include "CanvasTestSupport.h"
#include "engine/canvas/AspectRatioFitter.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/LayoutUtility.h"

using namespace engine;
using canvas_test::CanvasFixture;

namespace {

// Only the widths vary between callers. The heights are fixed at min 10 and preferred 20, and the
// vertical tests below count on those two numbers.
LayoutElement& Element(GameObject& parent, const char* name, float min, float preferred, float flexible) {
    auto& object = GameObject::Create(name, &parent);
    RectOf(object);
    auto& element = object.AddComponent<LayoutElement>();
    element.SetMinWidth(min);
    element.SetPreferredWidth(preferred);
    element.SetFlexibleWidth(flexible);
    element.SetMinHeight(10);
    element.SetPreferredHeight(20);
    return element;
}

float Width(Component& c) {
    return RectOf(c.gameObject()).rect().width;
}

} // namespace

// Padding and spacing come off the row's width first, and the rest is shared. At 120 that leaves
// 120 - 10 - 20 = 90 for mins of 60 and preferred sizes of 120, so each child gets half of its 20
// between the two: 30. At 190 it leaves 160, which is 40 over the preferred sizes; the flexible
// weights 0, 1 and 3 split it into 0, 10 and 30.
TEST_F(CanvasFixture, HorizontalGroupGivesMinThenPreferredThenFlexibleShares) {
    RectTransform& row = Child(root, "Row", {0, 1}, {0, 1});
    row.SetPivot({0, 1});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // With force-expand on, A would take a share of the surplus in spite of its flexible width of
    // 0, and the 1 : 3 split would not hold.
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(10);
    group.SetPadding({5, 5, 2, 2});
    auto& a = Element(row.gameObject(), "A", 20, 40, 0);
    auto& b = Element(row.gameObject(), "B", 20, 40, 1);
    auto& c = Element(row.gameObject(), "C", 20, 40, 3);
    struct Case {
        float width, a, b, c;
    } cases[] = {
        {90, 20, 20, 20},  // exactly the mins: 5 + 3*20 + 2*10 + 5
        {120, 30, 30, 30}, // halfway from min to preferred
        {150, 40, 40, 40}, // the preferred sizes
        {190, 40, 50, 70}, // 40 beyond preferred shared 1 : 3
    };
    // The same row is resized from case to case, so this also checks that a new size alone leads
    // to a new layout.
    for (const auto& each : cases) {
        row.SetSizeDelta({each.width, 30});
        Frame();
        EXPECT_FLOAT_EQ(Width(a), each.a) << each.width;
        EXPECT_FLOAT_EQ(Width(b), each.b) << each.width;
        EXPECT_FLOAT_EQ(Width(c), each.c) << each.width;
    }
    // Placed left to right after the padding, with the spacing between, below the top padding.
    EXPECT_EQ(RectOf(b.gameObject()).worldRect().x - RectOf(a.gameObject()).worldRect().xMax(), 10);
    EXPECT_FLOAT_EQ(RectOf(a.gameObject()).worldRect().x, 5);
    EXPECT_FLOAT_EQ(RectOf(a.gameObject()).worldRect().yMax(), 100 - 2);
    // The row has 30 - 2 - 2 = 26 inside its padding, but without force-expand the child stops at
    // its preferred 20.
    EXPECT_FLOAT_EQ(RectOf(a.gameObject()).rect().height, 20);
    // The group reports a preferred width itself: 3 * 40 for the children, 2 * 10 spacing and 10
    // padding. It stays 150 though the row is now 190 wide.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(row), 150);
}

// The group adds up its children's preferred heights and the fitter on the same object applies the
// sum to the column, which starts at height 0.
TEST_F(CanvasFixture, VerticalGroupWithAFitterGrowsWithItsActiveChildren) {
    RectTransform& column = Child(root, "Column", {0, 1}, {0, 1});
    column.SetPivot({0, 1});
    column.SetSizeDelta({80, 0});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(4);
    group.SetChildForceExpandHeight(false);
    auto& fitter = column.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Element(column.gameObject(), "A", 0, 0, 0);
    auto& b = Element(column.gameObject(), "B", 0, 0, 0);
    Element(column.gameObject(), "C", 0, 0, 0);
    Frame();
    EXPECT_FLOAT_EQ(column.rect().height, 3 * 20 + 2 * 4);
    EXPECT_FLOAT_EQ(Width(b), 80); // child control with force-expand width fills the column
    // B's top lies one child and one gap down: 20 + 4.
    EXPECT_FLOAT_EQ(RectOf(b.gameObject()).worldRect().yMax(), 100 - 24);
    // An inactive child must give up both its height and its gap, which leaves 20 + 4 + 20 = 44
    // rather than 48.
    b.gameObject().SetActive(false);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(column.rect().height, 2 * 20 + 4);
}

// Two elements on one object compete for the same property. The steps build on each other, so
// their order matters.
TEST_F(CanvasFixture, HigherPriorityElementsWinAndEqualPrioritiesTakeTheLargest) {
    auto& object = GameObject::Create("Item", &root);
    RectTransform& rect = RectOf(object);
    auto& low = object.AddComponent<LayoutElement>();
    auto& high = object.AddComponent<LayoutElement>();
    low.SetPreferredWidth(50);
    high.SetPreferredWidth(30);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 50);
    // The larger priority now decides alone, so the result falls to 30 although the other element
    // asks for more.
    high.SetLayoutPriority(2);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 30);
    high.SetPreferredWidth(-1); // ignored: the lower priority's value stands
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 50);
    low.SetMinWidth(70); // preferred is never below min
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 70);
    high.SetEnabled(false);
    low.SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 0);
    // The last argument is what comes back when no enabled element answers. Passing -1 tells that
    // case apart from an element that really asks for 0.
    EXPECT_FLOAT_EQ(LayoutUtility::GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, -1),
                    -1);
}

// Five cells in three columns make two rows. A column step is 20 + 5 = 25, so the third cell
// starts at x 50; a row step is 10 + 5 = 15, so the fourth cell's bottom edge drops from 90 to 75.
// The preferred height is 2 * 10 + 5 = 25.
TEST_F(CanvasFixture, GridFillsRowsFromItsStartCorner) {
    RectTransform& grid = Child(root, "Grid", {0, 1}, {0, 1});
    grid.SetPivot({0, 1});
    grid.SetSizeDelta({100, 100});
    auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.SetCellSize({20, 10});
    layout.SetSpacing({5, 5});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&RectOf(GameObject::Create("Cell", &grid.gameObject())));
    Frame();
    EXPECT_EQ(cells[0]->worldRect(), Rect(0, 90, 20, 10));
    EXPECT_EQ(cells[2]->worldRect(), Rect(50, 90, 20, 10));
    EXPECT_EQ(cells[3]->worldRect(), Rect(0, 75, 20, 10));
    EXPECT_FLOAT_EQ(layout.preferredHeight(), 25);
    layout.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Frame();
    // The cells are mirrored within the 70 units the three columns take up, not within the grid's
    // full 100, so the first one lands at 50 and not at 80.
    EXPECT_EQ(cells[0]->worldRect(), Rect(50, 90, 20, 10));
}

// The parent is 200 x 100. At ratio 1 the largest square inside it is 100 wide and centred at x
// 50, while the smallest square covering it is 200 high and hangs over by 50 below and above.
TEST_F(CanvasFixture, AspectRatioFitterFitsInsideOrFollowsOneSide) {
    RectTransform& frame = Child(root, "Frame", {0, 0}, {0, 0});
    frame.SetPivot({0, 0});
    frame.SetSizeDelta({200, 100});
    RectTransform& picture = RectOf(GameObject::Create("Picture", &frame.gameObject()));
    auto& fitter = picture.gameObject().AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(1);
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    Frame();
    EXPECT_EQ(picture.worldRect(), Rect(50, 0, 100, 100));
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    Frame();
    EXPECT_EQ(picture.worldRect(), Rect(0, -50, 200, 200));
    // This mode derives the height from the width the picture already has. The envelope step left
    // that at 200, so ratio 4 gives 200 / 4 = 50; run on its own, this step would need a width set
    // first.
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    fitter.SetAspectRatio(4);
    Frame();
    EXPECT_FLOAT_EQ(picture.rect().height, 50);
}

// No Frame() is called here: the changes have queued a rebuild, and the forced one must give the
// final size at once. With MinSize the column takes the two min heights, 2 * 10, instead of the
// preferred 40.
TEST_F(CanvasFixture, ImmediateRebuildLaysOutWithoutWaitingForTheFrame) {
    RectTransform& column = Child(root, "Column", {0, 1}, {0, 1});
    column.gameObject().AddComponent<VerticalLayoutGroup>();
    auto& fitter = column.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    Element(column.gameObject(), "A", 0, 0, 0);
    Element(column.gameObject(), "B", 0, 0, 0);
    EXPECT_GT(LayoutRebuilder::pendingCount(), 0u);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(column.rect().height, 20);
}
