/*
 * Checks how contexts map singletons and prototypes, inject them, and begin and end the components
 * below them. Each test puts its mappings into a context's callbacks through the setup given to
 * MakeContext, which runs before the context wakes; a callback assigned after that would miss the
 * mapping steps. The tests keep their own shared pointers to the mapped users, so they can read
 * afterwards what was injected. Contexts in one test also share the current-context stack, so the
 * order in which they are created decides the parent of one that has no context above it.
 */
#include "ContextTestSupport.h"
#include "framework/Framework.h"
#include "framework/injection/ContextUtil.h"

namespace frameworktest {
namespace {

using engine::LogType;

// The virtual destructor makes the type polymorphic, and lets an OtherThing be held and destroyed
// through a Thing pointer.
struct Thing {
    virtual ~Thing() = default;
};
struct OtherThing : Thing {};

// Receives a T.
template <class T> class UserOf : public Controller {
    // Only the field is named here. Its element type decides what is looked up, so
    // UserOf<OtherThing> asks for OtherThing and not for Thing.
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(Value))

public:
    std::shared_ptr<T> Value;
};
using ThingUser = UserOf<Thing>;

// A prototype that is configured by whoever injects it: it receives that context's Marker.
struct Marker {
    std::string Name;
};
class Made : public virtual Attributes::Configurable {
    VELLOCH_CONFIGURE(Attributes::Configurable, VELLOCH_INJECT(Marker))

public:
    // The type is written with its namespace because inside the class the field of the same name
    // hides it.
    std::shared_ptr<frameworktest::Marker> Marker;
};
class MadeUser : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(Made))

public:
    std::shared_ptr<frameworktest::Made> Made;
};

// A component managed by the nearest context, recording its Begin and End.
class ManagedProbe : public engine::Component, public IManagedInstance {
    VELLOCH_CONFIGURE(IManagedInstance, VELLOCH_OPTIONAL(Thing))

public:
    void Begin() override { ++begins; }
    void End() override { ++ends; }

    std::shared_ptr<frameworktest::Thing> Thing;
    int begins = 0;
    int ends = 0;

protected:
    // Registration starts from the probe's own object, and the search for a context goes up from
    // there. Outside a ConstructionScope this runs within AddComponent, so a context must already
    // exist above the object by then.
    void Awake() override { Velloch::Register(this, &gameObject()); }
    void OnDestroy() override { Velloch::Unregister(this, &gameObject()); }
};

using ContextTest = FrameworkTest;

TEST_F(ContextTest, ContextBeginsThreeTimesAndEndsThreeTimes) {
    TestContext& context = MakeContext("Root");
    // The text is taken now because the context can't be asked for it once it is destroyed.
    std::string text = context.ToString();
    EXPECT_EQ(context.begins, 3);
    EXPECT_TRUE(context.IsInitialised());

    // Immediate destruction makes the ending lines appear before the next statement counts them,
    // with no frame stepped.
    engine::Object::DestroyImmediate(&context.gameObject());
    EXPECT_EQ(CountLogged(LogType::Log, text + " ending..."), 3);
}

TEST_F(ContextTest, FirstSingletonMappingWins) {
    auto first = std::make_shared<Thing>();
    auto second = std::make_shared<Thing>();
    std::shared_ptr<ThingUser> user = std::make_shared<ThingUser>();
    TestContext& context = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) {
            // The third call passes no instance. It must neither create a new Thing nor replace
            // the first one.
            self.MapSingleton<Thing>(first).MapSingleton<Thing>(second).MapSingleton<Thing>();
            self.MapSingleton<ThingUser>(user);
        };
    });
    EXPECT_EQ(user->Value, first);
    int entries = 0;
    // Each match adds one, so a total of 1 shows that the later mappings left no extra entry
    // behind.
    for (const auto& entry : context.GetSingletonDependencyPool())
        entries += entry->Matches(typeid(Thing));
    EXPECT_EQ(entries, 1);
}

TEST_F(ContextTest, SingletonMappedUnderSecondRequirementSharesTheInstance) {
    auto onBase = std::make_shared<ThingUser>();
    auto onDerived = std::make_shared<UserOf<OtherThing>>();
    MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) {
            self.MapSingleton<OtherThing>();
            // Thing is the requirement and OtherThing the class that fulfils it. As OtherThing is
            // already mapped, its instance is reused instead of a second one being made.
            self.MapSingleton<Thing, OtherThing>();
            self.MapSingleton<ThingUser>(onBase).MapSingleton<UserOf<OtherThing>>(onDerived);
        };
    });
    // Without this guard two empty pointers would compare equal below and the test would pass with
    // nothing injected.
    ASSERT_TRUE(onDerived->Value);
    EXPECT_EQ(onBase->Value.get(), static_cast<Thing*>(onDerived->Value.get()));
}

TEST_F(ContextTest, PrototypeIsMadePerInjectionByTheInjectingContext) {
    auto rootUser = std::make_shared<MadeUser>();
    auto childUser = std::make_shared<MadeUser>();
    auto childMarker = std::make_shared<Marker>(Marker{"child"});
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) {
            self.MapSingleton<Marker>(std::make_shared<Marker>(Marker{"root"}));
        };
        c.prototypes = [](TestContext& self) { self.MapPrototype<Made>().MapPrototype<Made>(); };
    });
    // The child maps no prototype, so Made is found through the parent. The new object is still
    // configured by the child, which is why it gets the "child" marker and not the "root" one.
    MakeContext("Child", &root.gameObject(), [&](TestContext& c) {
        c.singletons = [&](TestContext& self) {
            self.MapSingleton<Marker>(childMarker);
            self.MapSingleton<MadeUser>(childUser);
        };
    });
    // This user is mapped nowhere, so it receives its members only through this explicit call.
    root.ConfigureInstance(rootUser);

    ASSERT_TRUE(rootUser->Made && childUser->Made);
    EXPECT_NE(rootUser->Made, childUser->Made);
    EXPECT_EQ(rootUser->Made->Marker->Name, "root");
    EXPECT_EQ(childUser->Made->Marker, childMarker);
    EXPECT_EQ(root.GetPrototypeDependencyMap().size(), 2u);

    // Holding the earlier object keeps its address in use, so a different pointer after the second
    // configuration proves that a new Made was created.
    auto first = rootUser->Made;
    root.ConfigureInstance(rootUser);
    EXPECT_NE(rootUser->Made, first);
}

TEST_F(ContextTest, ChildFindsParentSingletonUnlessItMapsItsOwn) {
    auto rootThing = std::make_shared<Thing>();
    auto childThing = std::make_shared<Thing>();
    auto plainChildUser = std::make_shared<ThingUser>();
    auto mappingChildUser = std::make_shared<ThingUser>();
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<Thing>(rootThing); };
    });
    // This child maps only the user, so the lookup of Thing goes on to the parent. The context
    // named "Mapping" has its own Thing, which hides the parent's for its users.
    TestContext& plain = MakeContext("Plain", &root.gameObject(), [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<ThingUser>(plainChildUser); };
    });
    MakeContext("Mapping", &root.gameObject(), [&](TestContext& c) {
        c.singletons = [&](TestContext& self) {
            self.MapSingleton<Thing>(childThing);
            self.MapSingleton<ThingUser>(mappingChildUser);
        };
    });
    EXPECT_EQ(plain.Parent(), &root);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(root.Children().size(), 2u);
    EXPECT_EQ(plainChildUser->Value, rootThing);
    EXPECT_EQ(mappingChildUser->Value, childThing);
}

TEST_F(ContextTest, ParentIsTheCurrentContextWhenNoneIsAbove) {
    TestContext& first = MakeContext("First");
    // Neither object has a parent object, so the second context takes the one that was current
    // when it woke, and then becomes current itself.
    TestContext& second = MakeContext("Second");
    EXPECT_EQ(first.Parent(), nullptr);
    EXPECT_EQ(second.Parent(), &first);
    EXPECT_EQ(CurrentContext(), &second);
}

TEST_F(ContextTest, DestroyedContextLeavesTheStackWhereverItStands) {
    TestContext& a = MakeContext("A");
    TestContext& b = MakeContext("B");
    TestContext& c = MakeContext("C");
    // B is taken out of the middle of A, B, C, which must leave C on top. When C goes too, A has
    // to come up, not the B that was already destroyed.
    engine::Object::DestroyImmediate(&b.gameObject());
    EXPECT_EQ(CurrentContext(), &c);
    engine::Object::DestroyImmediate(&c.gameObject());
    EXPECT_EQ(CurrentContext(), &a);
}

TEST_F(ContextTest, ComponentRegisteringLaterIsInjectedAndBegunOnceAndEndedOnce) {
    auto thing = std::make_shared<Thing>();
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<Thing>(thing); };
    });
    auto& probe = engine::GameObject::Create("Probe", &root.gameObject()).AddComponent<ManagedProbe>();
    EXPECT_EQ(probe.Thing, thing);
    EXPECT_EQ(probe.begins, 1);

    // Awake has already registered the probe, so this is a duplicate registration and must not
    // begin it again.
    Velloch::Register(&probe, &probe.gameObject());
    EXPECT_EQ(probe.begins, 1);

    Velloch::Unregister(&probe, &probe.gameObject());
    EXPECT_EQ(probe.ends, 1);
}

TEST_F(ContextTest, ComponentsBuiltWithTheirContextBeginAfterItsSingletons) {
    auto thing = std::make_shared<Thing>();
    ManagedProbe* probe = nullptr;
    {
        // The scope holds back Awake until the closing brace. Without it the context would wake
        // inside AddComponent, before its callback is set on the following lines. It also means
        // that the probe and its context wake together, and the context's singletons still have to
        // be there before the probe begins.
        engine::ConstructionScope scope;
        auto& object = engine::GameObject::Create("Scene");
        auto& context = object.AddComponent<TestContext>();
        context.singletons = [&](TestContext& self) { self.MapSingleton<Thing>(thing); };
        probe = &engine::GameObject::Create("Probe", &object).AddComponent<ManagedProbe>();
    }
    EXPECT_EQ(probe->Thing, thing);
    EXPECT_EQ(probe->begins, 1);
}

// A missing context is reported as a single warning. The component goes on existing, but nobody
// calls its Begin.
TEST_F(ContextTest, ComponentWithoutAnyContextWarnsAndStaysUnmanaged) {
    auto& probe = engine::GameObject::Create("Lonely").AddComponent<ManagedProbe>();
    EXPECT_EQ(probe.begins, 0);
    EXPECT_EQ(
        CountLogged(LogType::Warning, "[" + probe.ToString() + "] Tried to register but found no context."),
        1);
}

} // namespace
} // namespace frameworktest
