#include "ContextTestSupport.h"
#include "framework/commands/GenericCommand.h"

namespace frameworktest {
namespace {

using engine::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct IThing {
    virtual ~IThing() = default;
};
struct ThingImpl : IThing {};

// Members of every kind, each required or optional as the test asks.
class Wants : public virtual Attributes::Configurable {
public:
    explicit Wants(bool optional)
        : optional(optional) {}
    Attributes::ClassAttributes GetClassAttributes() const override { return Attributes::ConfigureAllClass; }
    void Inject(Injector& injector) override {
        if (optional) {
            injector.OptionalField("Interface", Interface);
            injector.OptionalField("Implementation", Implementation);
            injector.OptionalField("ContextAsShared", ContextAsShared);
        } else {
            injector.Field("Interface", Interface);
            injector.Field("Implementation", Implementation);
            injector.Field("ContextAsShared", ContextAsShared);
        }
        injector.Field("Runner", Runner);
        injector.Field("Dispatcher", Dispatcher);
    }
    bool optional;
    std::shared_ptr<IThing> Interface;
    std::shared_ptr<ThingImpl> Implementation;
    std::shared_ptr<Context> ContextAsShared; // the context is a component: Ref only
    engine::Ref<IRunner> Runner;
    MessageDispatcher Dispatcher;
};

using InjectTest = FrameworkTest;

TEST_F(InjectTest, MembersResolveByExactTypeAndReportWhatIsMissing) {
    TestContext& root = MakeContext("Root", nullptr, [](TestContext& c) {
        c.singletons = [](TestContext& self) { self.MapSingleton<ThingImpl>(); };
    });
    auto required = std::make_shared<Wants>(false);
    auto optional = std::make_shared<Wants>(true);
    root.ConfigureInstance(required);
    std::vector<std::string> requiredErrors = Lines(LogType::Error);
    logs.clear();
    root.ConfigureInstance(optional);

    for (const auto& wants : {required, optional}) {
        EXPECT_EQ(wants->Interface, nullptr);
        EXPECT_NE(wants->Implementation, nullptr);
        EXPECT_EQ(wants->ContextAsShared, nullptr);
        EXPECT_EQ(wants->Runner.Get(), static_cast<IRunner*>(&root));
        EXPECT_TRUE(wants->Dispatcher);
    }
    std::string type = TypeName(typeid(Wants));
    EXPECT_THAT(requiredErrors, ElementsAre("Failed to GetDependency for Interface on " + type,
                                            "Failed to GetInstance for ContextAsShared on " + type));
    EXPECT_THAT(Lines(LogType::Error), ElementsAre("Failed to GetInstance for ContextAsShared on " + type));
}

// A base that registers a handler and receives the dispatcher; the subclass marks and lists nothing.
struct Ping : Message {};
class PingBase : public Controller {
public:
    void RegisterHandlers(Gateway& gateway) override {
        Controller::RegisterHandlers(gateway);
        gateway.Handle(&PingBase::Hear);
    }
    void Hear(const Ping&) { ++pings; }
    int pings = 0;
};
class PingDerived : public PingBase {};

TEST_F(InjectTest, SubclassInheritsItsBasesMarkings) {
    auto derived = std::make_shared<PingDerived>();
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<PingDerived>(derived); };
    });
    EXPECT_EQ(derived->Context.Get(), &root);
    EXPECT_NE(derived->MessageQueue, nullptr);
    SendUsing(std::make_shared<Ping>(), derived->Dispatcher);
    EXPECT_EQ(derived->pings, 1);
    EXPECT_THAT(Lines(LogType::Error), IsEmpty());
}

// Markings decide what is processed: none, methods only, or members twice.
struct Counted {
    Counted() { ++made; }
    static inline int made = 0;
};
class Unmarked : public PingBase {
public:
    Attributes::ClassAttributes GetClassAttributes() const override { return {}; }
};
class MethodsOnly : public PingBase {
public:
    Attributes::ClassAttributes GetClassAttributes() const override {
        return Attributes::ConfigureMethodsClass;
    }
};
struct Job : CommandRequest {};
class TypedJob : public Generic::Command<Job> {
public:
    void Inject(Injector& injector) override {
        Generic::Command<Job>::Inject(injector);
        injector.Field("Counted", Counted);
    }
    void Execute(const std::shared_ptr<Job>&) override { Result(); }
    std::shared_ptr<frameworktest::Counted> Counted;
};

TEST_F(InjectTest, MarkingsSelectWhatIsConfigured) {
    TestContext& root = MakeContext("Root", nullptr, [](TestContext& c) {
        c.prototypes = [](TestContext& self) { self.MapPrototype<Counted>(); };
        c.commands = [](TestContext& self) { self.MapCommand<Job, TypedJob>(); };
    });
    auto unmarked = std::make_shared<Unmarked>();
    auto methodsOnly = std::make_shared<MethodsOnly>();
    root.ConfigureInstance(unmarked).ConfigureInstance(methodsOnly);
    SendUsing(std::make_shared<Ping>(), root.GetMessageDispatcher());

    EXPECT_EQ(unmarked->pings, 0);
    EXPECT_FALSE(unmarked->Dispatcher);
    EXPECT_EQ(methodsOnly->pings, 1);
    EXPECT_FALSE(methodsOnly->Dispatcher);

    Counted::made = 0;
    SendUsing(std::make_shared<Job>(), root.GetMessageDispatcher());
    EXPECT_EQ(Counted::made, 2); // its own ConfigureProperties, then the inherited ConfigureAll
}

} // namespace
} // namespace frameworktest
