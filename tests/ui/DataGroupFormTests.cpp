// The data group's horizontal, vertical and by-time forms on the test clock: the horizontal width from
// the renderers' preferred widths, the vertical height a third of a second after a change, and the
// order by time.
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "framework/values/TimeEnabledValueObject.h"
#include "tests/support/LogCapture.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/data/HorizontalDataGroup.h"
#include "ui/data/VerticalDataGroupByTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Quillory::Sprigo::UI::Component::Data;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using ItemRenderers::ItemRenderer;
using ItemRenderers::SeparatorItemRenderer;
using ItemRenderers::ValueObjectPtr;

// The times share one day and hour and differ by minute alone. The ID is the text that Children()
// shows for the item.
struct Timed : Common::Model::VO::TimeEnabledValueObject {
    Timed(std::string id, int minute, float order = 0) {
        ID = std::move(id);
        Time(engine::DateTime(2026, 3, 1, 10, minute, 0));
        SetOrder(order);
    }
};

// Both prototypes carry a rect size and a preferred width, as the two group forms measure
// differently: the horizontal one adds up preferred widths, the vertical one heights.
struct FormTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;

    FormTests() {
        // Rows 30 wide and 20 high, separators 5 wide and 4 high.
        PrototypeRegistry::Register("Form.Row", [](engine::GameObject& o) {
            engine::RectOf(o).SetSizeDelta({30, 20});
            o.AddComponent<ItemRenderer>().SetPreferredWidth(30);
        });
        PrototypeRegistry::Register("Form.Separator", [](engine::GameObject& o) {
            engine::RectOf(o).SetSizeDelta({5, 4});
            o.AddComponent<SeparatorItemRenderer>().SetPreferredWidth(5);
        });
    }
    // The registry is static and outlives the fixture, so the names are taken out again before the
    // next test registers its own.
    ~FormTests() override {
        PrototypeRegistry::Unregister("Form.Row");
        PrototypeRegistry::Unregister("Form.Separator");
    }
    // The rect starts at 100 by 50, so a size the group changes can be told from one it leaves
    // alone. The renderer function is set before the frame that starts the group, and data comes
    // after both.
    template <class Group> Group& Make() {
        engine::GameObject& object = engine::GameObject::Create("Group");
        engine::RectOf(object).SetSizeDelta({100, 50});
        auto& group = object.AddComponent<Group>();
        group.ItemRendererFunction = [](const ValueObjectPtr&) { return std::string("Form.Row"); };
        Frame();
        return group;
    }
    // The group asks for a separator by position, and the middle position is the one that names
    // the prototype.
    static void SeparatorsBetween(DataGroup& group) {
        group.SeparatorItemRendererFunction = [](DataGroup::Position pos, const ValueObjectPtr&) {
            return std::string(pos == DataGroup::Position::Middle ? "Form.Separator" : "");
        };
    }
    // Longer steps than a frame let a test pass a delay in one go.
    void Frame(double seconds = 1.0 / 30) { loop.Step(seconds); }
    static engine::Vector2 Size(DataGroup& group) { return engine::RectOf(group.gameObject()).sizeDelta(); }
    static std::string Children(DataGroup& group) {
        std::string shown;
        for (int i = 0; i < group.gameObject().childCount(); ++i) {
            auto* renderer = group.gameObject().GetChild(i)->GetComponent<ItemRenderer>();
            // Renderers about to be destroyed are skipped, so the text shows the new state without
            // waiting for a frame. Separators are told apart first, so their data is never read
            // for an ID.
            if (renderer && !renderer->DestroyAfterHiding) shown += renderer->IsSeparator() ? "|" : renderer->Data()->ID;
        }
        return shown;
    }
};

} // namespace

TEST_F(FormTests, HorizontalGroupIsAsWideAsItsRenderersAndSeparators) {
    auto& group = Make<HorizontalDataGroup>();
    SeparatorsBetween(group);
    ValueObjectPtr a = std::make_shared<Timed>("A", 0, 0), b = std::make_shared<Timed>("B", 0, 1),
                   c = std::make_shared<Timed>("C", 0, 2);
    // Per data source: the width (rows 30, separators 5 between items, leaving with their items).
    struct Case {
        DataGroup::DataSource items;
        float width;
    } cases[] = {{{a, b, c}, 30 + 5 + 30 + 5 + 30}, {{a}, 30}, {{a, c}, 30 + 30}, {{}, 0}};
    // The rows run in turn on one group, so each starts from the renderers of the row before.
    // Three items give 30 + 5 + 30 + 5 + 30 = 100. The third row comes after the single A and
    // expects 60, not 65: adding C brings no separator. The width is read with no frame in
    // between, so it has to be set within SetDataSource, while the height stays at 50.
    for (const Case& each : cases) {
        group.SetDataSource(each.items);
        EXPECT_FLOAT_EQ(Size(group).x, each.width) << each.items.size();
        EXPECT_FLOAT_EQ(Size(group).y, 50);
    }
}

// Builds its group by hand instead of through Make, because the layout group with its spacing has
// to be on the object before the data group starts.
TEST_F(FormTests, VerticalGroupTakesItsChildrenHeightAThirdOfASecondAfterAChange) {
    engine::GameObject& object = engine::GameObject::Create("Group");
    engine::RectOf(object).SetSizeDelta({100, 50});
    object.AddComponent<engine::VerticalLayoutGroup>().SetSpacing(2);
    auto& group = object.AddComponent<VerticalDataGroup>();
    group.ItemRendererFunction = [](const ValueObjectPtr&) { return std::string("Form.Row"); };
    // The group starts in this frame and takes over the spacing of 2 from the layout group.
    Frame();
    EXPECT_FLOAT_EQ(group.VerticalLayoutSpacing(), 2);
    ValueObjectPtr a = std::make_shared<Timed>("A", 0, 0), b = std::make_shared<Timed>("B", 0, 1);
    group.SetDataSource({a, b});
    // An observed height wins over the rect's height.
    group.GetItemRendererDisplayingItem(b)->SetObservedHeight(40);
    // 0.3 seconds is short of the third of a second, and the 0.05 that follows brings the total to
    // 0.35, just past it.
    Frame(0.3);
    EXPECT_FLOAT_EQ(Size(group).y, 50) << "not before the delay";
    Frame(0.05);
    // The spacing counts once more than there are children: 2 above A, 2 between and 2 below B. A
    // has no observed height and gives its rect's 20, B gives its observed 40, so the sum is 66.
    EXPECT_FLOAT_EQ(Size(group).y, 2 + 20 + 2 + 40 + 2);
    EXPECT_FLOAT_EQ(Size(group).x, 100);
}

TEST_F(FormTests, ByTimeOrdersRenderersByTheirItemsTime) {
    // The three items have the same order value, so their times alone can decide the sequence, and
    // they are handed over unsorted.
    ValueObjectPtr t1000 = std::make_shared<Timed>("10:00", 0), t1005 = std::make_shared<Timed>("10:05", 5),
                   t1001 = std::make_shared<Timed>("10:01", 1);
    // Ascending puts the latest time on the first child and Descending the earliest, which is the
    // reverse of reading the children from first to last.
    struct Case {
        AlignOrder order;
        std::string shown;
    } cases[] = {{AlignOrder::Ascending, "10:0510:0110:00"}, {AlignOrder::Descending, "10:0010:0110:05"}};
    for (const Case& each : cases) {
        auto& group = Make<VerticalDataGroupByTime>();
        // Set before the data, so the renderers are sorted this way when they are first made.
        group.SetAlignment(each.order);
        group.SetDataSource({t1000, t1005, t1001});
        EXPECT_EQ(Children(group), each.shown) << static_cast<int>(each.order);
        // Removes the group at once, without waiting for a frame, so the next row starts with no
        // earlier group alive.
        engine::Object::DestroyImmediate(group.gameObject());
    }
}

TEST_F(FormTests, ByTimeWithAnItemWithoutTimeLogsAndKeepsTheOrder) {
    // A value object that does not derive from the timed one, so the group finds no time to
    // compare.
    struct Plain : Common::Model::VO::ValueObject {
        Plain() { ID = "plain"; }
    };
    auto& group = Make<VerticalDataGroupByTime>();
    group.SetDataSource({std::make_shared<Timed>("A", 5), std::make_shared<Plain>()});
    // The sort gives up as a whole: the items stay in the order they were handed over, and the
    // reason goes to the log.
    EXPECT_EQ(Children(group), "Aplain");
    EXPECT_TRUE(log.Contains("carries no time"));
}
