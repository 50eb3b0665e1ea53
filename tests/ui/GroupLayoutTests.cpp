// The data group's group layouts: which one is enabled and applied, and where the stack, ring and
// random layouts put the group's children by their numbers.
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "tests/support/LogCapture.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/data/DataGroup.h"
#include "ui/data/layouts/RandomLayout.h"
#include "ui/data/layouts/RingLayout.h"
#include "ui/data/layouts/StackLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Quillory::Sprigo::UI::Component::Data;
using namespace Quillory::Sprigo::UI::Component::Data::Layouts;
using ItemRenderers::ItemRenderer;
using ItemRenderers::ValueObjectPtr;

// Carries nothing but an order, which is all these tests need from an item.
struct Item : Common::Model::VO::ValueObject {
    explicit Item(float order) { SetOrder(order); }
};

struct Card : ItemRenderer {};

// One object carries the three layouts and the group that chooses between them. Members are
// initialised in the order of declaration, so the object has to stay above the references built
// from it.
struct GroupLayoutTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;
    engine::GameObject& object = engine::GameObject::Create("Group");
    StackLayout& stack = object.AddComponent<StackLayout>();
    RingLayout& ring = object.AddComponent<RingLayout>();
    RandomLayout& random = object.AddComponent<RandomLayout>();
    DataGroup& group = object.AddComponent<DataGroup>();

    // Every item is shown by the same prototype, which is registered before a test can supply any
    // items. The closing frame lets the components start before the test body runs.
    GroupLayoutTests() {
        Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register("Test.Card", [](engine::GameObject& o) { o.AddComponent<Card>(); });
        group.ItemRendererFunction = [](const ValueObjectPtr&) { return std::string("Test.Card"); };
        loop.Step(1.0 / 30);
    }
    // The registry is reached through static calls and outlives the fixture, so the name is taken
    // out again after each test.
    ~GroupLayoutTests() override { Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister("Test.Card"); }

    // Gives the items the orders 0 to count - 1, in the same sequence as the array.
    void Items(int count) {
        DataGroup::DataSource items;
        for (int i = 0; i < count; ++i)
            items.push_back(std::make_shared<Item>(static_cast<float>(i)));
        group.SetDataSource(items);
    }
    // The position of the child that the layouts number `number` (the last child is 1).
    engine::Vector3 Numbered(int number) const {
        // Numbers count backwards through the children: with four of them, number 1 is index 3 and
        // number 4 is index 0. The number must lie between 1 and the child count, as nothing here
        // checks it.
        return engine::RectOf(*object.GetChild(object.childCount() - number)).localPosition();
    }
};

} // namespace

// No frame is stepped between SetLayout and the checks, so the layouts have to be switched on and
// off within the call. Going back to Grid, which has no layout to enable, must still disable the
// ring.
TEST_F(GroupLayoutTests, TheGroupEnablesAndAppliesOnlyTheLayoutOfItsType) {
    EXPECT_EQ(group.Layouts.size(), 3u);
    EXPECT_EQ(group.CurrentLayout(), nullptr); // Grid has no group layout
    group.SetLayout(LayoutType::Ring);
    EXPECT_EQ(group.CurrentLayout(), &ring);
    EXPECT_TRUE(ring.enabled());
    EXPECT_FALSE(stack.enabled());
    EXPECT_FALSE(random.enabled());
    group.SetLayout(LayoutType::Grid);
    EXPECT_FALSE(ring.enabled());
}

// Left with Top puts number 1 up and to the left and number 4 on the opposite side; Right with
// Bottom is the same with each sign reversed. Centre with Middle puts numbers 1 and 4 on the same
// spot.
TEST_F(GroupLayoutTests, AStackStepsTowardItsCornerFromTheLastChild) {
    group.SetWidth(100).SetHeight(200);
    Items(4);
    // Per alignment: where numbers 1 and 4 go with Scale 0.75, W 100, H 200 and four items.
    struct Case {
        StackHorizontalAlign horizontal;
        StackVerticalAlign vertical;
        float x1, y1, x4, y4;
    } cases[] = {
        {StackHorizontalAlign::Left, StackVerticalAlign::Top, -37.5f, 37.5f, 75, -75},
        {StackHorizontalAlign::Right, StackVerticalAlign::Bottom, 37.5f, -37.5f, -75, 75},
        {StackHorizontalAlign::Centre, StackVerticalAlign::Middle, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        stack.HorizontalAlign = c.horizontal;
        stack.VerticalAlign = c.vertical;
        // From the second case on, the type is already Stack. Setting it again must still apply
        // the layout, because changing the alignment fields alone is not what moves the children
        // here.
        group.SetLayout(LayoutType::Stack);
        EXPECT_FLOAT_EQ(Numbered(1).x, c.x1);
        EXPECT_FLOAT_EQ(Numbered(1).y, c.y1);
        EXPECT_FLOAT_EQ(Numbered(4).x, c.x4);
        EXPECT_FLOAT_EQ(Numbered(4).y, c.y4);
    }
}

// The child is added by hand and the group gets no data source, so there is a child to move but no
// item to count. The stack must leave it at (5, 6).
TEST_F(GroupLayoutTests, AStackWithoutItemsLeavesTheChildrenWhereTheyAre) {
    engine::GameObject& loose = engine::GameObject::Create("Loose", &object);
    engine::RectOf(loose).SetLocalPosition({5, 6, 0});
    group.SetWidth(100).SetHeight(200);
    group.SetLayout(LayoutType::Stack);
    const engine::Vector3 at = engine::RectOf(loose).localPosition();
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, 6);
}

// The radius is half of the 200 size. Number 3, the first child, is at the top, number 2 at the
// left and number 1 at the bottom, a quarter turn apart.
TEST_F(GroupLayoutTests, ARingRunsClockwiseFromStraightUp) {
    group.SetWidth(200).SetHeight(200);
    Items(3);
    group.SetLayout(LayoutType::Ring);
    struct Case {
        int number;
        float x, y;
    } cases[] = {{1, 0, -100}, {2, -100, 0}, {3, 0, 100}};
    for (const Case& c : cases) {
        // Compared with a tolerance, because sines and cosines seldom give an exact 0 or 100.
        EXPECT_NEAR(Numbered(c.number).x, c.x, 1e-3) << c.number;
        EXPECT_NEAR(Numbered(c.number).y, c.y, 1e-3) << c.number;
    }
}

// Places are random, so only their bounds can be checked: 100 / 4 = 25 to either side of the
// centre across, and 40 / 2 = 20 up and down.
TEST_F(GroupLayoutTests, RandomPlacesStayInTheMiddleHalfAcrossAndTheWholeHeight) {
    group.SetWidth(100).SetHeight(40);
    Items(8);
    group.SetLayout(LayoutType::Random);
    float spread = 0;
    for (int i = 0; i < object.childCount(); ++i) {
        const auto& rect = engine::RectOf(*object.GetChild(i));
        EXPECT_LE(std::abs(rect.localPosition().x), 25);
        EXPECT_LE(std::abs(rect.localPosition().y), 20);
        EXPECT_GE(rect.localEulerAngles().z, 0);
        EXPECT_LE(rect.localEulerAngles().z, 360);
        spread += std::abs(rect.localPosition().x) + std::abs(rect.localPosition().y);
    }
    // Children all left at the origin would meet every bound above. The summed distances show that
    // the layout did move something.
    EXPECT_GT(spread, 0);
}
