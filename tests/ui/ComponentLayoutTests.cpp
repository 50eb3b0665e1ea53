// The component layouts: the vertical and horizontal shares of the parent's measured size, the fit
// flags, order, and the adaptor that shows a component to the engine's layout groups.
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "tests/support/LogCapture.h"
#include "ui/component/UIComponent.h"
#include "ui/layouts/HorizontalLayout.h"
#include "ui/layouts/UILayoutAdaptor.h"
#include "ui/layouts/VerticalLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace Quillory::Sprigo::UI::Component;
using Layouts::HorizontalLayout;
using Layouts::VerticalLayout;

// Fields are filled in order, and any left out stay 0: {100} is a preferred size alone, {0, 0, 50}
// an observed size alone, and {100, 0, 0, 2} a preferred size with order 2.
struct Sizes {
    float preferred = 0, minimum = 0, observed = 0, order = 0;
};
// Compared with exact float equality, which works because the expected positions and sizes are
// whole numbers that a float holds exactly.
struct Placed {
    float position, size;
    friend bool operator==(const Placed&, const Placed&) = default;
};
// gtest finds this by argument lookup when an EXPECT_EQ on placements fails, so it has to stay in
// the namespace of Placed. Without it a failure would print raw bytes.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "(" << p.position << ", " << p.size << ")";
}

// The layout tests call ApplyLayout themselves and read the result at once, without a frame. The
// adaptor test is the one that steps the loop, because the adaptor finds its component when it
// starts.
struct ComponentLayoutTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;

    // The observed size is set by hand and stands for the measured size that the layouts share
    // out, so no canvas has to measure anything first.
    UIComponent& Parent(float width, float height) {
        engine::GameObject& object = engine::GameObject::Create("Parent");
        engine::RectOf(object);
        auto& parent = object.AddComponent<UIComponent>();
        parent.SetObservedWidth(width).SetObservedHeight(height);
        return parent;
    }
    // Sizes go to the axis under test, and the other axis is left unset so that a test can see
    // what the layout gives it. The result keeps the order of creation whatever the order values
    // are, so expected placements are listed by child, not by place on screen.
    std::vector<IUIComponent*> Children(UIComponent& parent, const std::vector<Sizes>& sizes, bool vertical) {
        std::vector<IUIComponent*> children;
        for (const Sizes& each : sizes) {
            engine::GameObject& object = engine::GameObject::Create("Child", &parent.gameObject());
            // Both anchors sit at the parent's top left corner. Positions therefore run to the
            // right as positive X and downwards as negative Y, which is why the vertical
            // expectations are 0, -200, -400.
            engine::RectOf(object).SetAnchors({0, 1}, {0, 1});
            auto& child = object.AddComponent<UIComponent>();
            if (vertical) {
                child.SetPreferredHeight(each.preferred).SetMinimumHeight(each.minimum).SetObservedHeight(each.observed);
            } else {
                child.SetPreferredWidth(each.preferred).SetMinimumWidth(each.minimum).SetObservedWidth(each.observed);
            }
            child.SetOrder(each.order);
            children.push_back(&child);
        }
        return children;
    }
    static std::vector<Placed> Vertical(const std::vector<IUIComponent*>& children) {
        std::vector<Placed> placed;
        for (IUIComponent* child : children)
            placed.push_back({child->Y(), child->Height()});
        return placed;
    }
    static std::vector<Placed> Horizontal(const std::vector<IUIComponent*>& children) {
        std::vector<Placed> placed;
        for (IUIComponent* child : children)
            placed.push_back({child->X(), child->Width()});
        return placed;
    }
};

} // namespace

TEST_F(ComponentLayoutTests, VerticalSharesTheParentsHeightByPreferredHeights) {
    // The value a child without a preferred height reports after the layout, checked below on the
    // second row.
    constexpr float All = std::numeric_limits<float>::max();
    // With a parent 800 high, preferred heights 100, 100 and 200 add up to 400, so they get 200,
    // 200 and 400. Where one child has no preferred height, the others fall to their minimums, 10
    // and 0, and it takes the remaining 790. Minimums of 500 beat the even shares of 400: the
    // first child gets 500, and the last gets the 300 left, less than its own minimum. With orders
    // 2, 1, 1 the second child comes first, then the third, and the first ends at -200 - 400 =
    // -600.
    struct Case {
        const char* name;
        std::vector<Sizes> children;
        std::vector<Placed> placed;
    } cases[] = {
        {"in proportion", {{100}, {100}, {200}}, {{0, 200}, {-200, 200}, {-400, 400}}},
        {"one without a preferred height takes what is left",
         {{100, 10}, {0}, {100}},
         {{0, 10}, {-10, 790}, {-800, 0}}},
        {"two without: each its minimum or measured height", {{0, 30}, {0, 0, 50}}, {{0, 30}, {-30, 50}}},
        {"minimums over the parent leave nothing to the last", {{100, 500}, {100, 500}}, {{0, 500}, {-500, 300}}},
        {"order sorts, equal orders keep their place",
         {{100, 0, 0, 2}, {100, 0, 0, 1}, {200, 0, 0, 1}},
         {{-600, 200}, {0, 200}, {-200, 400}}},
    };
    for (const auto& c : cases) {
        // A new parent per row, so children and sizes of an earlier row can't take part in the
        // sum.
        UIComponent& parent = Parent(300, 800);
        auto children = Children(parent, c.children, true);
        parent.gameObject().AddComponent<VerticalLayout>().ApplyLayout(parent, children);
        EXPECT_EQ(Vertical(children), c.placed) << c.name;
        // The children were given no width. 300 is the parent's width, handed down because fitting
        // the width is on by default.
        EXPECT_EQ(children[0]->Width(), 300) << c.name;
        // The row is picked by the start of its name, so renaming it would silently drop this
        // check.
        if (std::string(c.name).starts_with("one without")) {
            EXPECT_EQ(children[1]->PreferredHeight(), All);
        }
    }
}

TEST_F(ComponentLayoutTests, WithoutFittingTheParentGrowsToItsChildren) {
    UIComponent& parent = Parent(300, 800);
    // The first child has both sizes, and its observed 120 wins over its preferred 100. The second
    // has no observed height and falls back to its preferred 50. The parent's new height is 120 +
    // 50 = 170.
    auto children = Children(parent, {{100, 0, 120}, {50}}, true);
    auto& layout = parent.gameObject().AddComponent<VerticalLayout>();
    layout.FitHeightToParent = false;
    layout.FitWidthToParent = false;
    // With the width not fitted, the child keeps this width instead of being stretched to the
    // parent's 300.
    children[0]->SetPreferredWidth(80);
    layout.ApplyLayout(parent, children);
    EXPECT_EQ(Vertical(children), (std::vector<Placed>{{0, 120}, {-120, 50}}));
    EXPECT_EQ(parent.Height(), 170);
    EXPECT_EQ(children[0]->Width(), 80);

    UIComponent& row = Parent(400, 30);
    auto cells = Children(row, {{60}, {90}}, false);
    auto& horizontal = row.gameObject().AddComponent<HorizontalLayout>();
    // The height flag keeps its default, so the cells still take the row's height of 30 while the
    // row's width becomes 60 + 90 = 150.
    horizontal.FitWidthToParent = false;
    horizontal.ApplyLayout(row, cells);
    EXPECT_EQ(Horizontal(cells), (std::vector<Placed>{{0, 60}, {60, 90}}));
    EXPECT_EQ(row.Width(), 150);
    EXPECT_EQ(cells[1]->Height(), 30);
}

TEST_F(ComponentLayoutTests, HorizontalFitsInListOrderAndNoChildrenLeaveTheParentAlone) {
    UIComponent& row = Parent(400, 30);
    // The order values would swap the cells if this layout sorted as the vertical one does. They
    // stay in list order, and as 100 + 300 fills the 400 exactly, the shares equal the preferred
    // widths.
    auto cells = Children(row, {{100, 0, 0, 5}, {300, 0, 0, 1}}, false);
    row.gameObject().AddComponent<HorizontalLayout>().ApplyLayout(row, cells);
    EXPECT_EQ(Horizontal(cells), (std::vector<Placed>{{0, 100}, {100, 300}}));

    UIComponent& empty = Parent(400, 30);
    // Sizes unlike the observed 400 by 30, so that both a sum of zero and a copy of the observed
    // height would show up as a change.
    empty.SetWidth(7).SetHeight(9);
    auto& vertical = empty.gameObject().AddComponent<VerticalLayout>();
    // Not fitting is the mode in which the parent takes the sum of its children. With no children
    // that sum must not be written.
    vertical.FitHeightToParent = false;
    vertical.ApplyLayout(empty, {});
    EXPECT_EQ(empty.Height(), 9);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(ComponentLayoutTests, TheAdaptorAnswersTheEngineFromTheComponentsSizes) {
    UIComponent& component = Parent(0, 0);
    auto& adaptor = component.gameObject().AddComponent<Layouts::UILayoutAdaptor>();
    EXPECT_EQ(adaptor.preferredWidth(), -1); // not started: no component yet
    // One frame lets the adaptor start and pick up its component. Before that it answers -1.
    loop.Step(1.0 / 30);
    // Preferred equals maximum, so there is no room to grow and the flexible width is 0. Raising
    // the maximum to 80 below leaves room above 50 and turns it into 1.
    component.SetPreferredWidth(50).SetMaximumWidth(50).SetMinimumHeight(0);
    EXPECT_EQ(adaptor.preferredWidth(), 50);
    EXPECT_EQ(adaptor.flexibleWidth(), 0);
    EXPECT_EQ(adaptor.minHeight(), -1); // zero reads as not set
    component.SetMaximumWidth(80);
    EXPECT_EQ(adaptor.flexibleWidth(), 1);
    // No preferred or maximum height was set, so there is nothing to answer from and -1 comes
    // back.
    EXPECT_EQ(adaptor.flexibleHeight(), -1);
    // From here a zero is reported as a real size, where the minimum height above still turned it
    // into -1.
    adaptor.ZeroIsIgnore = false;
    component.SetPreferredWidth(0);
    EXPECT_EQ(adaptor.preferredWidth(), 0);
    EXPECT_EQ(adaptor.layoutPriority(), 1);
}
