/*
 * Traces the order in which a ManagedBehaviour is begun, enabled and ended, with and without a
 * context above it. A subclass writes its lifecycle calls to a journal and subscribes to an event,
 * and the tests compare the journal and the subscriber count. Both are reached through static
 * pointers set in SetUp, since the hooks already run inside AddComponent, before a test holds the
 * component.
 */
#include "UtilsLogCapture.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/contexts/Context.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using Common::Behaviour::ManagedBehaviour;

namespace {

// Listens to a shared event through the paired hooks and records them.
class Listening : public ManagedBehaviour {
public:
    static inline engine::Event<int>* source = nullptr;
    static inline std::vector<std::string>* journal = nullptr;

    // The entry is written before the base call, so it stands in front of the InitVars and
    // AddListeners entries that the call brings about.
    void Begin() override {
        journal->push_back("Begin");
        ManagedBehaviour::Begin();
    }
    void End() override {
        journal->push_back("End");
        ManagedBehaviour::End();
    }
    void Handle(int) {}

protected:
    void OnEnable() override {
        journal->push_back("OnEnable");
        ManagedBehaviour::OnEnable();
    }
    void InitVars() override { journal->push_back("InitVars"); }
    // Runs twice during creation under a context, from Begin and from OnEnable, yet the event must
    // end up with one subscriber.
    void AddListeners() override {
        ManagedBehaviour::AddListeners();
        journal->push_back("AddListeners");
        source->AddListener(this, &Listening::Handle);
    }
    // Leaves no journal entry, so the expected sequences do not show it; its effect is seen in the
    // subscriber count.
    void RemoveListeners() override { source->RemoveListener(this, &Listening::Handle); }
};

class InvalidatingManagedTests : public UtilsLogCapture {
protected:
    void SetUp() override {
        UtilsLogCapture::SetUp();
        Listening::source = &source;
        Listening::journal = &journal;
    }
    void TearDown() override {
        // The static pointers lead to members of this fixture, so the loop is dropped while the
        // event and the journal still exist.
        loop.reset();
        UtilsLogCapture::TearDown();
    }

    engine::Event<int> source;
    std::vector<std::string> journal;
    std::optional<engine::PlayerLoop> loop{std::in_place, engine::PlayerLoop::Mode::Test};
};

} // namespace

TEST_F(InvalidatingManagedTests, BegunAtCreationByAnInitialisedContextThenEnabledListensOnce) {
    auto& root = engine::GameObject::Create("Root");
    root.AddComponent<Contexts::Context>();
    auto& child = engine::GameObject::Create("Child", &root);
    Listening& component = child.AddComponent<Listening>();

    EXPECT_EQ(journal, (std::vector<std::string>{"Begin", "InitVars", "AddListeners", "OnEnable", "InitVars",
                                                 "AddListeners"}));
    EXPECT_EQ(source.Count(), 1u);

    component.End();
    EXPECT_EQ(source.Count(), 0u);
}

TEST_F(InvalidatingManagedTests, DestroyRemovesListenersAndEndsThroughTheContext) {
    auto& root = engine::GameObject::Create("Root");
    root.AddComponent<Contexts::Context>();
    auto& child = engine::GameObject::Create("Child", &root);
    child.AddComponent<Listening>();
    // Forgets the entries from creation, leaving only what destruction causes.
    journal.clear();

    engine::Object::DestroyImmediate(&child);
    EXPECT_EQ(source.Count(), 0u);
    EXPECT_EQ(journal, std::vector<std::string>{"End"});
}

TEST_F(InvalidatingManagedTests, WithoutAContextTheComponentStillLivesAndWarns) {
    auto& lone = engine::GameObject::Create("Lone");
    lone.AddComponent<Listening>();
    // Begin is missing without a context, but enabling still sets up the variables and the
    // listeners.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnEnable", "InitVars", "AddListeners"}));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].text.find("Tried to register but found no context."), std::string::npos)
        << log.lines[0].text;
}
