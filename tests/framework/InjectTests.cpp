/*
 * Checks how a context fills the listed members of an object and subscribes its handlers. Each
 * test builds a root context from lambdas that supply the mappings, hands objects to it through
 * ConfigureInstance or a mapping, then looks at the members, the handler counts and the captured
 * error lines. The small classes differ in what they mark or list, so the same context gives a
 * different result for each. Messages are sent after configuration, because a handler hears
 * nothing until its object has been through a context.
 */
#include "ContextTestSupport.h"
#include "framework/commands/GenericCommand.h"

namespace frameworktest {
namespace {

using engine::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// No mapping is made for this type. Looking it up fails although the mapped ThingImpl derives from
// it.
struct IThing {
    virtual ~IThing() = default;
};
struct ThingImpl : IThing {};

// Members of every kind; the subclasses ask for three of them as required or as optional.
class Wants : public virtual Attributes::Configurable {
    VELLOCH_CONFIGURE(Attributes::Configurable, VELLOCH_INJECT(Runner, Dispatcher))

public:
    std::shared_ptr<IThing> Interface;
    std::shared_ptr<ThingImpl> Implementation;
    std::shared_ptr<Context> ContextAsShared; // the context is a component: Ref only
    engine::Ref<IRunner> Runner;
    MessageDispatcher Dispatcher;
};
class WantsRequired : public Wants {
    VELLOCH_CONFIGURE(Wants, VELLOCH_INJECT(Interface, Implementation, ContextAsShared))
};
class WantsOptional : public Wants {
    VELLOCH_CONFIGURE(Wants, VELLOCH_OPTIONAL(Interface, Implementation, ContextAsShared))
};

using InjectTest = FrameworkTest;

TEST_F(InjectTest, MembersResolveByExactTypeAndReportWhatIsMissing) {
    TestContext& root = MakeContext("Root", nullptr, [](TestContext& c) {
        c.singletons = [](TestContext& self) { self.MapSingleton<ThingImpl>(); };
    });
    std::shared_ptr<Wants> required = std::make_shared<WantsRequired>();
    std::shared_ptr<Wants> optional = std::make_shared<WantsOptional>();
    root.ConfigureInstance(required);
    std::vector<std::string> requiredErrors = Lines(LogType::Error);
    // The lines are copied out and cleared between the two calls, so that each list holds the
    // errors of one object only.
    logs.clear();
    root.ConfigureInstance(optional);

    // Both variants end up with the same members and differ only in what is logged. Runner
    // resolves to the root context itself, seen as an IRunner.
    for (const auto& wants : {required, optional}) {
        EXPECT_EQ(wants->Interface, nullptr);
        EXPECT_NE(wants->Implementation, nullptr);
        EXPECT_EQ(wants->ContextAsShared, nullptr);
        EXPECT_EQ(wants->Runner.Get(), static_cast<IRunner*>(&root));
        EXPECT_TRUE(wants->Dispatcher);
    }
    std::string requiredType = TypeName(typeid(WantsRequired));
    EXPECT_THAT(requiredErrors, ElementsAre("Failed to GetDependency for Interface on " + requiredType,
                                            "Failed to GetInstance for ContextAsShared on " + requiredType));
    // Optional silences the missing mapping of Interface but not the failure for ContextAsShared,
    // so one of the two lines remains.
    EXPECT_THAT(Lines(LogType::Error), ElementsAre("Failed to GetInstance for ContextAsShared on " +
                                                   TypeName(typeid(WantsOptional))));
}

// A base that registers a handler and receives the dispatcher; the subclass marks and lists nothing.
struct Ping : Message {};
class PingBase : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const Ping&) { ++pings; }
    int pings = 0;
};
class PingDerived : public PingBase {};

TEST_F(InjectTest, SubclassInheritsItsBasesMarkings) {
    auto derived = std::make_shared<PingDerived>();
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<PingDerived>(derived); };
    });
    // Mapping the instance was enough to configure it. PingDerived declares nothing, so the filled
    // members and the subscribed Hear all come from its bases.
    EXPECT_EQ(derived->Context.Get(), &root);
    EXPECT_NE(derived->MessageQueue, nullptr);
    SendUsing(std::make_shared<Ping>(), derived->Dispatcher);
    EXPECT_EQ(derived->pings, 1);
    EXPECT_THAT(Lines(LogType::Error), IsEmpty());
}

// Markings decide what is processed: nothing, methods only, or members twice.
struct Counted {
    Counted() { ++made; }
    // Shared by all tests in the process, so a test sets it to zero right before the step it
    // measures.
    static inline int made = 0;
};
// Replaces the marking inherited from PingBase: Hear is not subscribed and Dispatcher stays empty.
class LeftAlone : public PingBase {
public:
    Attributes::ClassAttributes GetClassAttributes() const override {
        return Attributes::ConfigureNothingClass;
    }
};
// Keeps the inherited handler but skips the members, so pings rises while Dispatcher stays empty.
class MethodsOnly : public PingBase {
public:
    Attributes::ClassAttributes GetClassAttributes() const override {
        return Attributes::ConfigureMethodsClass;
    }
};
struct Job : CommandRequest {};
class TypedJob : public Commands::Generic::Command<Job> {
    VELLOCH_CONFIGURE(Commands::Generic::Command<Job>, VELLOCH_INJECT(Counted))

public:
    void Execute(const std::shared_ptr<Job>&) override { Result(); }
    // Inside the class the member's name hides the type of the same name, so the type is written
    // with its namespace.
    std::shared_ptr<frameworktest::Counted> Counted;
};

TEST_F(InjectTest, MarkingsSelectWhatIsConfigured) {
    TestContext& root = MakeContext("Root", nullptr, [](TestContext& c) {
        // A prototype is built anew for each lookup, which lets the constructor count show how
        // often the member was processed.
        c.prototypes = [](TestContext& self) { self.MapPrototype<Counted>(); };
        c.commands = [](TestContext& self) { self.MapCommand<Job, TypedJob>(); };
    });
    auto leftAlone = std::make_shared<LeftAlone>();
    auto methodsOnly = std::make_shared<MethodsOnly>();
    root.ConfigureInstance(leftAlone).ConfigureInstance(methodsOnly);
    SendUsing(std::make_shared<Ping>(), root.GetMessageDispatcher());

    EXPECT_EQ(leftAlone->pings, 0);
    EXPECT_FALSE(leftAlone->Dispatcher);
    EXPECT_EQ(methodsOnly->pings, 1);
    EXPECT_FALSE(methodsOnly->Dispatcher);

    Counted::made = 0;
    SendUsing(std::make_shared<Job>(), root.GetMessageDispatcher());
    EXPECT_EQ(Counted::made, 2); // its own ConfigureProperties, then the inherited ConfigureAll
}

// Written without the declaration: it names a member by hand, but nothing marks it.
class Forgetful : public virtual Attributes::Configurable {
public:
    // Naming the field is not enough: without a marking the member stays null, and the context
    // logs an error with the class name.
    void Inject(Injector& injector) override {
        Configurable::Inject(injector);
        injector.Field("Counted", Counted);
    }
    std::shared_ptr<frameworktest::Counted> Counted;
};
// Declared on a base without markings: the declaration marks it.
class Declared : public virtual Attributes::Configurable {
    VELLOCH_CONFIGURE(Attributes::Configurable, VELLOCH_INJECT(Counted))

public:
    std::shared_ptr<frameworktest::Counted> Counted;
};

TEST_F(InjectTest, TheDeclarationMarksItsClassAndAnUnmarkedClassNamingMembersIsAnError) {
    TestContext& root = MakeContext("Root", nullptr, [](TestContext& c) {
        c.prototypes = [](TestContext& self) { self.MapPrototype<Counted>(); };
    });
    auto declared = std::make_shared<Declared>();
    auto forgetful = std::make_shared<Forgetful>();
    // Both objects go through the same context with the same mapping, so the null member of the
    // second can only come from its missing marking.
    root.ConfigureInstance(declared).ConfigureInstance(forgetful);

    EXPECT_NE(declared->Counted, nullptr);
    EXPECT_EQ(forgetful->Counted, nullptr);
    EXPECT_THAT(Lines(LogType::Error),
                ElementsAre(HasSubstr("Forgetful names members or handlers but has no configure marking")));
}

} // namespace
} // namespace frameworktest
