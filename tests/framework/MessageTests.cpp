/*
 * Checks who hears a message sent through a context's dispatcher, and in which order. Listeners
 * are controllers that write a label to a shared journal; a context configures them, messages are
 * sent, and the journal's contents are compared. Commands write there too, but only for requests.
 * The journal is reached through a pointer that SetUp aims at the current fixture's vector,
 * because mapped commands are created from their type alone and cannot be handed one.
 */
#include "ContextTestSupport.h"
#include "framework/commands/SimpleCommand.h"

#include <stdexcept>

namespace frameworktest {
namespace {

using engine::LogType;

Journal* journal = nullptr;

// A controller that writes its label to the journal for every M it hears.
template <class M> class Hears : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Hear))

public:
    explicit Hears(std::string label)
        : label(std::move(label)) {}
    // The label is written before the hook runs, so a listener whose hook throws still appears in
    // the journal.
    void Hear(const M& message) {
        journal->push_back(label);
        if (onHear) onHear(message);
    }
    std::function<void(const M&)> onHear;
    std::string label;
};

// Each number gives a separate pair of message types, so the gateways made for one order test
// cannot settle the order seen by the other.
template <int N> struct BaseNote : Message {};
template <int N> struct DerivedNote : BaseNote<N> {};
// Not a Message itself. A handler for it is reached through the second base of the message that is
// sent.
struct IFlagged {
    virtual ~IFlagged() = default;
};
struct FlaggedNote : Message, IFlagged {};
struct Note : Message {};
struct LateNote : Message {};
struct FailNote : Message {};
struct KeptNote : Message {};
struct RouteRequest : CommandRequest {};

// The letter is part of the type, because MapCommand takes a type and no arguments. Two contexts
// can so map the same request to commands that can be told apart.
template <char Label> class Writes : public SimpleCommand {
public:
    void Execute() override {
        journal->push_back(std::string(1, Label));
        Result();
    }
};

class MessageTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        journal = &heard;
    }
    // A root context whose singletons are the given objects, in this order.
    template <class... T> TestContext& RootWith(const std::shared_ptr<T>&... objects) {
        return MakeContext("Root", nullptr, [&](TestContext& c) {
            // The comma fold maps the objects from left to right. The lambda is stored in the
            // context, so it holds copies of the pointers and not references to the parameters.
            c.singletons = [=](TestContext& self) { (self.MapSingleton<T>(objects), ...); };
        });
    }
    Journal heard;
};

// Which handler runs first follows the order in which the gateways were created.
template <int N> Journal OrderHeard(Journal& heard, bool baseFirst) {
    auto onBase = std::make_shared<Hears<BaseNote<N>>>("base");
    auto onDerived = std::make_shared<Hears<DerivedNote<N>>>("derived");
    TestContext* root = &engine::GameObject::Create("Root").AddComponent<TestContext>();
    if (baseFirst) {
        root->ConfigureInstance(onBase).ConfigureInstance(onDerived);
    } else {
        root->ConfigureInstance(onDerived).ConfigureInstance(onBase);
    }
    // The derived note reaches both listeners and the base note only the one for the base type.
    // That makes three entries, of which the first two show the order.
    SendUsing(std::make_shared<DerivedNote<N>>(), root->GetMessageDispatcher());
    SendUsing(std::make_shared<BaseNote<N>>(), root->GetMessageDispatcher());
    return heard;
}

TEST_F(MessageTest, BaseTypeHandlerInAnOlderGatewayRunsFirst) {
    EXPECT_THAT(OrderHeard<1>(heard, true), ::testing::ElementsAre("base", "derived", "base"));
}

TEST_F(MessageTest, ExactTypeHandlerInAnOlderGatewayRunsFirst) {
    EXPECT_THAT(OrderHeard<2>(heard, false), ::testing::ElementsAre("derived", "base", "base"));
}

TEST_F(MessageTest, InterfaceHandlerHearsMessagesImplementingIt) {
    auto flagged = std::make_shared<Hears<IFlagged>>("flagged");
    TestContext& root = RootWith(flagged);
    SendUsing(std::make_shared<FlaggedNote>(), root.GetMessageDispatcher());
    SendUsing(std::make_shared<Note>(), root.GetMessageDispatcher());
    EXPECT_THAT(heard, ::testing::ElementsAre("flagged"));
}

TEST_F(MessageTest, ObjectConfiguredTwiceHearsEachMessageOnce) {
    auto listener = std::make_shared<Hears<Note>>("once");
    TestContext& root = RootWith(listener);
    // The mapping in RootWith has already configured the listener, so these calls repeat it. A
    // second subscription would show as a second entry.
    root.ConfigureInstance(listener).ConfigureInstance(listener);
    SendUsing(std::make_shared<Note>(), root.GetMessageDispatcher());
    EXPECT_THAT(heard, ::testing::ElementsAre("once"));
}

TEST_F(MessageTest, FailingHandlerIsLoggedAndDeliveryGoesOn) {
    auto first = std::make_shared<Hears<FailNote>>("first");
    auto failing = std::make_shared<Hears<FailNote>>("failing");
    auto last = std::make_shared<Hears<FailNote>>("last");
    // Throws in the middle of three listeners, so the entry of the last one proves that delivery
    // went on.
    failing->onHear = [](const FailNote&) { throw std::runtime_error("boom"); };
    TestContext& root = MakeContext("Root");
    root.ConfigureInstance(first).ConfigureInstance(failing).ConfigureInstance(last);
    auto note = std::make_shared<FailNote>();
    SendUsing(note, root.GetMessageDispatcher());

    EXPECT_THAT(heard, ::testing::ElementsAre("first", "failing", "last"));
    std::string expected = "Exception Sending Message " + TypeName(typeid(FailNote)) + " to " +
                           failing->ToString() + " - exception std.runtime_error: boom";
    // The failure is reported as an ordinary log line with the message type, the listener and the
    // exception, and not as an error.
    EXPECT_THAT(Lines(LogType::Log), ::testing::Contains(expected));
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(MessageTest, NotificationsAreGlobalWhileRequestsRunOnlyTheReceivingContextsCommands) {
    auto rootListener = std::make_shared<Hears<Note>>("root heard");
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<Hears<Note>>(rootListener); };
        c.commands = [](TestContext& self) { self.MapCommand<RouteRequest, Writes<'R'>>(); };
    });
    TestContext& child = MakeContext("Child", &root.gameObject(), [&](TestContext& c) {
        c.commands = [](TestContext& self) { self.MapCommand<RouteRequest, Writes<'C'>>(); };
    });
    // Maps no command for the request. Sending it here runs nothing, as it is not passed on to the
    // parent, which does have one.
    TestContext& bare = MakeContext("Bare", &root.gameObject());

    SendUsing(std::make_shared<Note>(), child.GetMessageDispatcher());
    SendUsing(std::make_shared<RouteRequest>(), child.GetMessageDispatcher());
    SendUsing(std::make_shared<RouteRequest>(), root.GetMessageDispatcher());
    SendUsing(std::make_shared<RouteRequest>(), bare.GetMessageDispatcher());
    // Four messages give three entries: the note sent from the child reaches the root's listener,
    // and each request stays with the context it was sent to.
    EXPECT_THAT(heard, ::testing::ElementsAre("root heard", "C", "R"));
}

TEST_F(MessageTest, HandlerAddedDuringDeliveryFirstHearsTheNextMessage) {
    auto adder = std::make_shared<Hears<LateNote>>("adder");
    auto late = std::make_shared<Hears<LateNote>>("late");
    TestContext& root = RootWith(adder);
    // Subscribes a second listener while the first message is still being delivered. The hook runs
    // for the second message too, but the repeated configuring adds no second entry.
    adder->onHear = [&](const LateNote&) { root.ConfigureInstance(late); };
    SendUsing(std::make_shared<LateNote>(), root.GetMessageDispatcher());
    SendUsing(std::make_shared<LateNote>(), root.GetMessageDispatcher());
    EXPECT_THAT(heard, ::testing::ElementsAre("adder", "adder", "late"));
}

TEST_F(MessageTest, DestroyedContextsHandlersHearNothing) {
    auto listener = std::make_shared<Hears<Note>>("child heard");
    TestContext& root = MakeContext("Root");
    TestContext& child = MakeContext("Child", &root.gameObject(), [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<Hears<Note>>(listener); };
    });
    // The test still holds the listener, so its silence comes from the destroyed context and not
    // from the object being gone.
    engine::Object::DestroyImmediate(&child.gameObject());
    SendUsing(std::make_shared<Note>(), root.GetMessageDispatcher());
    EXPECT_TRUE(heard.empty());
}

// Receives the shared message itself.
class Keeps : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Keep))

public:
    void Keep(std::shared_ptr<KeptNote> message) { kept = std::move(message); }
    std::shared_ptr<KeptNote> kept;
};

TEST_F(MessageTest, HandlerTakingASharedPointerReceivesTheSentMessage) {
    auto keeper = std::make_shared<Keeps>();
    TestContext& root = RootWith(keeper);
    auto note = std::make_shared<KeptNote>();
    SendUsing(note, root.GetMessageDispatcher());
    // Compares pointers: the handler got the sent object itself and not a copy.
    EXPECT_EQ(keeper->kept, note);
}

TEST_F(MessageTest, SendingWithoutADispatcherDoesNothing) {
    auto listener = std::make_shared<Hears<Note>>("heard");
    // A listener for the message exists, so the empty journal is due to the empty dispatcher
    // alone.
    RootWith(listener);
    SendUsing(std::make_shared<Note>(), MessageDispatcher());
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace frameworktest
