// The kit's layout and platform helpers: parts shown by platform, content hidden when it does not
// fit, a view kept on top, and a data group ordered by its array.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "tests/support/LogCapture.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/data/SelectionOrderSortableDataGroup.h"
#include "ui/kit/LastSiblingComponent.h"
#include "ui/kit/PlatformEnabledComponent.h"
#include "ui/kit/SizeVisibleComponent.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Korvane::Common::UI::Components::Common;
namespace Data = Quillory::Sprigo::UI::Component::Data;

struct HelperTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;
    void Frame() { loop.Step(1.0 / 30); }
};

// Has both an ID to read back and an order, so a test can tell the array's sequence from the one
// the orders would give.
struct Entry : Common::Model::VO::ValueObject {
    Entry(std::string id, float order) {
        ID = std::move(id);
        SetOrder(order);
    }
};

struct Line : Data::ItemRenderers::ItemRenderer {};

} // namespace

// The expected values are those of a build that counts as Android: the Android flag matches, and
// so does MobileOS, which covers it, while iOS and Web do not.
TEST_F(HelperTests, PartsShowOnlyWhenFlaggedForThisPlatform) {
    engine::GameObject& root = engine::GameObject::Create("Page");
    struct Case {
        Platforms flags;
        bool shown;
    } cases[] = {{Platforms::iOS, false}, {Platforms::Android, true}, {Platforms::MobileOS, true}, {Platforms::Web, false}};
    std::vector<engine::GameObject*> parts;
    for (const Case& c : cases) {
        engine::GameObject& part = engine::GameObject::Create("Part", &root);
        part.AddComponent<PlatformEnabledComponent>()._platform = c.flags;
        parts.push_back(&part);
    }
    // The manager goes on the root after the parts have their flags, and the frame that follows
    // gives it the chance to switch them.
    root.AddComponent<PlatformEnabledComponentManager>();
    Frame();
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i]->activeSelf(), cases[i].shown) << i;
}

// The preferred height is compared with the rect's height, and an exact fit still shows: 120 in
// 120 gives alpha 1, 120 in 100 gives 0.
TEST_F(HelperTests, ContentTallerThanItsRectIsTransparent) {
    struct Case {
        float preferred, height, alpha;
    } cases[] = {{120, 100, 0}, {120, 120, 1}, {120, 150, 1}};
    for (const Case& c : cases) {
        engine::GameObject& object = engine::GameObject::Create("Notes");
        auto& rect = engine::RectOf(object);
        // Starts 10 taller than the height under test and is resized after a frame, so the result
        // must come from the new size and not only from the first look at it.
        rect.SetSizeDelta({200, c.height + 10});
        object.AddComponent<engine::LayoutElement>().SetPreferredHeight(c.preferred);
        auto& group = object.AddComponent<engine::CanvasGroup>();
        object.AddComponent<SizeVisibleComponent>();
        Frame();
        rect.SetSizeDelta({200, c.height});
        Frame();
        EXPECT_EQ(group.alpha(), c.alpha) << c.preferred << " in " << c.height;
    }
}

// Both later siblings are created after the dialog and so begin below it in the order. The frame
// has to bring the dialog back to the end each time.
TEST_F(HelperTests, AViewStaysTheLastSiblingAtEveryCommit) {
    engine::GameObject& parent = engine::GameObject::Create("Screen");
    engine::GameObject& top = engine::GameObject::Create("Dialog", &parent);
    auto& last = top.AddComponent<LastSiblingComponent>();
    engine::GameObject::Create("Later", &parent);
    Frame();
    EXPECT_EQ(parent.GetChild(parent.childCount() - 1), &top);
    engine::GameObject::Create("Later still", &parent);
    // Even with refresh set to false, the next frame must put the dialog last again.
    last.SetRefresh(false);
    Frame();
    EXPECT_EQ(parent.GetChild(parent.childCount() - 1), &top);
}

// The orders would give ABC both times. The arrays give CAB and then BCA, using the same three
// objects, so the second call must also move lines that already exist.
TEST_F(HelperTests, ASelectionOrderGroupFollowsItsArrayNotTheOrders) {
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register("Test.Line", [](engine::GameObject& o) { o.AddComponent<Line>(); });
    auto& group = engine::GameObject::Create("Selected").AddComponent<Data::SelectionOrderSortableDataGroup>();
    group.ItemRendererFunction = [](const Data::DataGroup::ValueObjectPtr&) { return std::string("Test.Line"); };
    Frame();
    // Joins the IDs in child order, so one string shows the sequence on screen. It relies on every
    // child having a Line with data.
    auto shown = [&] {
        std::string ids;
        for (int i = 0; i < group.gameObject().childCount(); ++i)
            ids += group.gameObject().GetChild(i)->GetComponent<Line>()->Data()->ID;
        return ids;
    };
    auto a = std::make_shared<Entry>("A", 0), b = std::make_shared<Entry>("B", 1), c = std::make_shared<Entry>("C", 2);
    group.SetDataSource({c, a, b});
    EXPECT_EQ(shown(), "CAB");
    group.SetDataSource({b, c, a});
    EXPECT_EQ(shown(), "BCA");
    // The registry outlives the test. The checks above do not end the test when they fail, so this
    // line is still reached.
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister("Test.Line");
}
