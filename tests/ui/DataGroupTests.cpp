// The data group's identity diff, its separators and its selection, on the test clock.
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "tests/support/LogCapture.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/data/DataGroup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Quillory::Sprigo::UI::Component::Data;
using ItemRenderers::ItemRenderer;
using ItemRenderers::SeparatorItemRenderer;
using ItemRenderers::ValueObjectPtr;

// The group tells items apart by object, not by ID or order. Two of these with equal values are
// still different items.
struct Item : Common::Model::VO::ValueObject {
    explicit Item(std::string id, float order) {
        ID = std::move(id);
        SetOrder(order);
    }
};

// Counts how often the row is filled, so a test can see that a kept renderer is not filled again
// for nothing.
struct Row : ItemRenderer {
    int populated = 0;

protected:
    void PopulateUI() override { ++populated; }
};

// The constructor registers the prototypes, creates the group, gives it its renderer function and
// runs a frame, so every test begins with a started, empty group. The items live as long as the
// fixture and can be compared by pointer.
struct DataGroupTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;
    DataGroup* group = nullptr;
    std::vector<DataGroup::Position> asked;
    ValueObjectPtr a = std::make_shared<Item>("A", 0), b = std::make_shared<Item>("B", 1),
                   c = std::make_shared<Item>("C", 2);

    DataGroupTests() {
        Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register("Test.Row", [](engine::GameObject& o) { o.AddComponent<Row>(); });
        Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register("Test.Separator", [](engine::GameObject& o) { o.AddComponent<SeparatorItemRenderer>(); });
        group = &engine::GameObject::Create("Group").AddComponent<DataGroup>();
        group->ItemRendererFunction = [](const ValueObjectPtr&) { return std::string("Test.Row"); };
        Frame();
    }
    // The prototype names are kept in a static registry, so they have to go before the next
    // fixture registers them again.
    ~DataGroupTests() override {
        Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister("Test.Row");
        Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister("Test.Separator");
    }
    void Frame() { loop.Step(1.0 / 30); }
    // Separators only between items.
    void SeparatorsBetween() {
        // Each question is recorded before it is answered, which lets a test check what the group
        // asked as well as what it built.
        group->SeparatorItemRendererFunction = [this](DataGroup::Position pos, const ValueObjectPtr&) {
            asked.push_back(pos);
            return std::string(pos == DataGroup::Position::Middle ? "Test.Separator" : "");
        };
    }
    // What the children show, first to last: item IDs, "|" for a separator; dying children skipped.
    std::string Children() const {
        std::string shown;
        for (int i = 0; i < group->gameObject().childCount(); ++i) {
            auto* renderer = group->gameObject().GetChild(i)->GetComponent<ItemRenderer>();
            // A leaving renderer can stay a child until its destruction, so it is left out here.
            // Tests that want it really gone check childCount after a frame.
            if (!renderer || renderer->DestroyAfterHiding) continue;
            shown += renderer->IsSeparator() ? "|" : renderer->Data()->ID;
        }
        return shown;
    }
};

} // namespace

TEST_F(DataGroupTests, RenderersOfItemsInBothSourcesStayAliveAndOnlyChangesAreMade) {
    group->SetDataSource({a, b});
    Frame();
    ItemRenderer* kept = group->GetItemRendererDisplayingItem(a);
    ASSERT_NE(kept, nullptr);
    // The selection marks this renderer: if the group made a new one for A, the mark would be
    // lost.
    kept->SetSelected(true);

    // Same ID and order as b but another object. The group has to drop b's renderer and make a new
    // one, although both would show the same text.
    const ValueObjectPtr lookalike = std::make_shared<Item>("B", 1);
    group->SetDataSource({a, lookalike, c});
    // Destroyed renderers leave the child list in a frame, so the count of 3 below holds from here
    // on.
    Frame();
    EXPECT_EQ(group->GetItemRendererDisplayingItem(a), kept);
    EXPECT_TRUE(kept->Selected());
    EXPECT_EQ(group->GetItemRendererDisplayingItem(b), nullptr);
    EXPECT_NE(group->GetItemRendererDisplayingItem(lookalike), nullptr);
    EXPECT_EQ(Children(), "ABC");
    EXPECT_EQ(group->gameObject().childCount(), 3); // the old B is destroyed

    // The fill count and the list of renderer pointers are noted so that setting the same items
    // again can be shown to rebuild and refill nothing. The cast holds because the Test.Row
    // prototype adds a Row.
    const int populated = static_cast<Row*>(kept)->populated;
    const std::vector<ItemRenderer*> before = group->ItemRenderers;
    group->SetDataSource({a, lookalike, c});
    Frame();
    EXPECT_EQ(group->ItemRenderers, before);
    EXPECT_EQ(static_cast<Row*>(kept)->populated, populated);

    // A null source counts as an empty list and removes everything, without an error in the log.
    group->SetDataSource(nullptr);
    Frame();
    EXPECT_TRUE(group->ItemRenderers.empty());
    EXPECT_EQ(group->gameObject().childCount(), 0);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(DataGroupTests, SeparatorsInterleaveAndCountInTheSelectionIndex) {
    SeparatorsBetween();
    group->SetDataSource({a, b, c});
    Frame();
    EXPECT_EQ(Children(), "A|B|C");
    // Three items lead to four questions: one before A, one for each of the two gaps, and one
    // after C. Both gaps get a separator, the two ends none.
    const std::vector<DataGroup::Position> expected = {DataGroup::Position::Start, DataGroup::Position::Middle,
                                                       DataGroup::Position::Middle, DataGroup::Position::End};
    EXPECT_EQ(asked, expected);
    // Made in order A, separator, B: B's renderer has index 2.
    EXPECT_EQ(group->GetIndexOfRendererDisplayingItem(b), 2);

    // No item comes or goes this time, so the group asks a single question, for the empty
    // position, instead of the four above.
    asked.clear();
    group->SetDataSource({a, b, c});
    EXPECT_EQ(asked, std::vector<DataGroup::Position>{DataGroup::Position::Empty});
}

// Each row: what is done after A|B|C was shown, and the children left.
TEST_F(DataGroupTests, SeparatorsLeaveWithTheirItemsWhenSetToNoneAndOnRemoveAll) {
    struct Case {
        const char* name;
        std::function<void(DataGroupTests&)> act;
        const char* children;
    };
    const Case cases[] = {
        {"item leaves", [](DataGroupTests& t) { t.group->SetDataSource({t.a, t.c}); }, "A|C"},
        {"all items leave", [](DataGroupTests& t) { t.group->SetDataSource(nullptr); }, ""},
        {"separators set to none", [](DataGroupTests& t) { t.group->SetSeparatorItemRendererFunction(nullptr); }, "ABC"},
        {"remove all", [](DataGroupTests& t) { t.group->removeItemRenderers(); }, ""},
    };
    // Every row starts again from an empty group, because the row before may have removed items or
    // separators. The separator function is set anew as well, since one row sets it to none.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        group->SetDataSource(nullptr);
        SeparatorsBetween();
        group->SetDataSource({a, b, c});
        Frame();
        ASSERT_EQ(Children(), "A|B|C");
        // Removing B takes one separator along, leaving A|C and not A||C. Setting the function to
        // none goes through the setter, which also removes the separators already shown.
        row.act(*this);
        Frame();
        EXPECT_EQ(Children(), row.children);
        // Each child shows as a single character, so the length of the text is the number of
        // children. A renderer skipped as dying but not yet destroyed would make the count too
        // high.
        EXPECT_EQ(group->gameObject().childCount(), static_cast<int>(std::string(row.children).size()));
    }
}

TEST_F(DataGroupTests, SelectionThroughARendererIsRelayedOnce) {
    group->SetDataSource({a, b});
    Frame();
    std::vector<ItemRenderer*> selected;
    // Null is recorded too, as the group reports a cleared selection with a null renderer.
    group->OnItemSelected.AddListener([&](ItemRenderer* renderer) { selected.push_back(renderer); });
    ItemRenderer* first = group->GetItemRendererDisplayingItem(a);
    ItemRenderer* second = group->GetItemRendererDisplayingItem(b);

    first->Select();
    // Selecting the second takes the selection from the first, yet the list below holds just two
    // entries: the first's loss is not reported as a null in between.
    second->Select();
    EXPECT_FALSE(first->Selected());
    EXPECT_EQ(group->SelectedItemRenderer(), second);
    EXPECT_EQ(selected, (std::vector<ItemRenderer*>{first, second}));

    // Deselecting the selected renderer clears the group's index and adds the third entry, a null.
    second->SetSelected(false);
    EXPECT_EQ(group->SelectedIndex(), -1);
    EXPECT_EQ(selected.back(), nullptr);

    // Setting the index raises nothing.
    group->SetSelectedIndex(0);
    EXPECT_TRUE(first->Selected());
    // Still the three entries from before, although the first renderer is now selected.
    EXPECT_EQ(selected.size(), 3u);

    group->Select(c); // no renderer: clears
    EXPECT_EQ(group->SelectedIndex(), -1);
    EXPECT_EQ(selected.back(), nullptr);
}
