// The offset data group: its renderers follow the data's order, every data or selection change
// revalidates it, and a rebuild request makes its renderers anew.
#include "engine/core/GameObject.h"
#include "framework/ContextTestSupport.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "display/panels/OffsetDataGroup.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace {

using namespace Korvane;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer;
using Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr;

// The ID is the letter Children() prints. The orders 0, 1, 2 would sort to ABC, so a result like
// CAB proves that the data's order is used.
struct Item : Common::Model::VO::ValueObject {
    Item(std::string id, float order) {
        ID = std::move(id);
        SetOrder(order);
    }
};

// The members are public because the case lambdas reach them through an OffsetDataGroupTest
// reference, which a test derived from it could not do with protected ones.
class OffsetDataGroupTest : public frameworktest::FrameworkTest {
public:
    void SetUp() override {
        // Must be registered under the name ItemRendererFunction returns below. The registry is
        // static, so TearDown takes the entry out again and later tests do not find it.
        PrototypeRegistry::Register("Test.OffsetRow", [](engine::GameObject& o) { o.AddComponent<ItemRenderer>(); });
        context = &MakeContext("Page");
        group = &engine::GameObject::Create("Group", &context->gameObject()).AddComponent<OffsetDataGroup>();
        group->ItemRendererFunction = [](const ValueObjectPtr&) { return std::string("Test.OffsetRow"); };
        Frames(1);
    }
    void TearDown() override {
        PrototypeRegistry::Unregister("Test.OffsetRow");
        FrameworkTest::TearDown();
    }
    std::string Children() const {
        std::string shown;
        // Children are read in sibling order; a renderer marked to be destroyed after hiding is on
        // its way out and is not counted.
        for (engine::GameObject* child : group->gameObject().children())
            if (auto* renderer = child->GetComponent<ItemRenderer>(); renderer && !renderer->DestroyAfterHiding)
                shown += renderer->Data()->ID;
        return shown;
    }

    frameworktest::TestContext* context = nullptr;
    OffsetDataGroup* group = nullptr;
    ValueObjectPtr a = std::make_shared<Item>("A", 0), b = std::make_shared<Item>("B", 1),
                   c = std::make_shared<Item>("C", 2);
};

TEST_F(OffsetDataGroupTest, RenderersFollowTheDataAndEveryChangeRevalidates) {
    struct Case {
        const char* change;
        std::function<void(OffsetDataGroupTest&)> apply;
        const char* shown;
    } cases[] = {
        {"data in another order than the items'", [](auto& t) { t.group->SetDataSource({t.c, t.a, t.b}); }, "CAB"},
        {"selection by item", [](auto& t) { t.group->SetSelectedItem(t.a); }, "CAB"},
        {"selection by index", [](auto& t) { t.group->SetSelectedIndex(2); }, "CAB"},
        {"data reordered", [](auto& t) { t.group->SetDataSource({t.b, t.c, t.a}); }, "BCA"},
    };
    for (const Case& c : cases) {
        c.apply(*this);
        // Checked before the frame runs, since that frame is what validates the group and would
        // hide the pending state. The group keeps its data from case to case, so the selections
        // still show CAB.
        EXPECT_FALSE(group->IsValid()) << c.change << ": a validation is pending";
        Frames(1);
        EXPECT_EQ(Children(), c.shown) << c.change;
    }
}

TEST_F(OffsetDataGroupTest, ARebuildRequestMakesTheRenderersAnew) {
    group->SetDataSource({c, a});
    Frames(1);
    ItemRenderer* before = group->GetItemRendererDisplayingItem(a);
    ASSERT_NE(before, nullptr);
    // A Ref turns false when its object is destroyed, which the plain pointer cannot show.
    engine::Ref<ItemRenderer> old = before;
    Messaging::SendUsing(RebuildDataGroupMessage::InstanceOf(), context->GetMessageDispatcher());
    Frames(2);
    EXPECT_FALSE(old) << "the old renderer is gone";
    ASSERT_NE(group->GetItemRendererDisplayingItem(a), nullptr);
    EXPECT_EQ(Children(), "CA");
}

} // namespace
