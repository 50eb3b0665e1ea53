// Filter-rendered components and the filter-enabled nav-bar controller: the first allowing filter
// decides what is built, as a table of situations; what was built is kept while its filter still
// allows and closed when the component goes.
#include "../ui/NavigationFixture.h"
#include "display/filters/FilterEnabledNavbarController.h"
#include "display/filters/FilterEnabledUIComponent.h"
#include "display/toggles/HorizontalBackgroundLimitComponent.h"
#include "engine/canvas/RectTransform.h"

namespace {

using namespace navigationtest;
using Korvane::Common::UI::Components::Common::DymanicFilterUIRenderComponent;
using Korvane::Common::UI::Components::Common::FilterEnabledUIComponent;
using namespace Korvane::Display;
using StreamFeeds::SessionType;

// The session type sits in a child filter and the prototype name on the outer one, so an allowing
// filter also tells what to build. Rendering(SessionType::Race, "Filtered.Race") allows in a race
// and names that prototype.
std::shared_ptr<UIRenderingFilter> Rendering(SessionType type, std::string prototype) {
    auto only = std::make_shared<SessionTypeUIFilter>();
    only->SessionType = type;
    auto filter = std::make_shared<UIRenderingFilter>();
    filter->Filters = std::vector<FilterPtr>{only};
    filter->prototype = std::move(prototype);
    return filter;
}

// Records what each decision handed over.
class Recording : public FilterEnabledUIComponent {
public:
    // One entry per decision, in call order, so a test can check how often a decision was made as
    // well as its result.
    std::vector<std::string> decided;

protected:
    // Takes the place of building anything: a refusal is stored as "none", an allowing rendering
    // filter as its prototype name. An allowing filter of another kind, or a null one, gives "?"
    // because the cast then yields null.
    void UpdateUI(bool allowed, const std::shared_ptr<MultiConditionUIFilter>& filter) override {
        auto* rendering = dynamic_cast<UIRenderingFilter*>(filter.get());
        decided.push_back(allowed ? (rendering ? rendering->prototype : "?") : "none");
    }
};

class FilterRenderingTest : public FrameworkTest {
protected:
    // The filter context holds this same object, so a test steers the filters by setting the
    // session type here.
    std::shared_ptr<Korvane::SessionModel> session = std::make_shared<Korvane::SessionModel>();
    TestContext* context = nullptr;

    FilterRenderingTest() {
        auto filterContext = std::make_shared<FilterContext>();
        filterContext->SessionModel = session;
        // The callback keeps its own shared pointer to the filter context, so it does not depend
        // on the constructor's local variable when it runs.
        context = &MakeContext("Page", nullptr, [&](TestContext& c) {
            c.singletons = [filterContext](TestContext& t) { t.MapSingleton<FilterContext>(filterContext); };
        });
        // Both prototypes carry a UIComponent because that is what Copies counts; without it a
        // built copy would not be seen.
        for (const char* name : {"Filtered.Qualifying", "Filtered.Race"})
            UI::Authoring::PrototypeRegistry::Register(name, [](engine::GameObject& o) {
                engine::RectOf(o);
                o.AddComponent<UIComponent>();
            });
        Frames(1);
    }
    // The registry is reached through static calls and is not part of the fixture, so the names
    // are taken out again before another test registers them.
    ~FilterRenderingTest() override {
        for (const char* name : {"Filtered.Qualifying", "Filtered.Race"})
            UI::Authoring::PrototypeRegistry::Unregister(name);
    }
    // The scope is open from the creation of the object until its filters are set, and it closes
    // on return. Qualifying stands before Race in the list, which is the order in which the
    // filters are tried.
    template <class C> C& Make() {
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("Filtered", &context->gameObject());
        engine::RectOf(object);
        auto& component = object.AddComponent<C>();
        component.filters = {Rendering(SessionType::Qualifying, "Filtered.Qualifying"),
                             Rendering(SessionType::Race, "Filtered.Race")};
        return component;
    }
    // Counts the views below the object. The object's own component is left out, and so is a view
    // marked DestroyAfterHiding, since that one is already on its way out and would make a
    // replacement look like two copies.
    static int Copies(engine::GameObject& object) {
        int live = 0;
        for (auto* view : object.GetComponentsInChildren<UIComponent>(true))
            if (&view->gameObject() != &object && !view->DestroyAfterHiding) ++live;
        return live;
    }
};

} // namespace

// Practice matches neither filter and so stands for the refusal. Race is the second filter in the
// list, so its case also shows that a refusing first filter does not end the search.
TEST_F(FilterRenderingTest, TheFirstAllowingFilterDecidesWhatIsBuilt) {
    struct Case {
        SessionType type;
        std::string decided;
    } cases[] = {{SessionType::Race, "Filtered.Race"},
                 {SessionType::Qualifying, "Filtered.Qualifying"},
                 {SessionType::Practice, "none"}};
    for (const Case& c : cases) {
        // Set before the component exists, so that its first decision already sees the type of
        // this case.
        session->SetSessionType(c.type);
        auto& component = Make<Recording>();
        Frames(1);
        // Compares the whole list, so a second decision within the same frame would fail the case
        // too.
        EXPECT_EQ(component.decided, std::vector<std::string>{c.decided}) << c.decided;
        engine::Object::DestroyImmediate(component.gameObject());
    }
}

// Follows one component through three stages: a repeated commit with the same filter, a change to
// another filter, and its own destruction. The instantiation counter tells a kept copy from one
// that was closed and built again, which the number of copies alone could not.
TEST_F(FilterRenderingTest, ARenderedComponentKeepsOneCopyAndClosesItWhenItGoes) {
    session->SetSessionType(SessionType::Race);
    auto& component = Make<DymanicFilterUIRenderComponent>();
    int instantiated = 0;
    component.OnUIInstantiated.AddListener([&] { ++instantiated; });
    Frames(1);
    ASSERT_NE(component.PrototypeInstance(), nullptr);
    // The session is still a race, so this commit meets the filter that built the copy, and the
    // counter must stay at 1.
    component.Invalidate();
    Frames(1);
    EXPECT_EQ(Copies(component.gameObject()), 1) << "a later commit keeps the copy of the same filter";
    EXPECT_EQ(instantiated, 1);

    // The race filter now refuses and the qualifying filter allows, so the old copy has to close
    // and a second one is built, which takes the counter from 1 to 2.
    session->SetSessionType(SessionType::Qualifying);
    component.Invalidate();
    Frames(2);
    EXPECT_EQ(Copies(component.gameObject()), 1) << "another filter's copy replaces it";
    EXPECT_EQ(instantiated, 2);

    // Taken before the component is destroyed, because the component cannot be asked for its copy
    // afterwards. The reference tests false once its object is gone.
    engine::Ref<engine::GameObject> copy = component.PrototypeInstance();
    engine::Object::Destroy(component.gameObject());
    Frames(2);
    EXPECT_FALSE(copy) << "the copy went with its component";
}

// The session type is set while no background exists yet, so the outcome rests on what happens at
// the moment of enabling.
TEST_F(FilterRenderingTest, ABackgroundFillsItsParentAsSoonAsItIsEnabledWhenAFilterAllows) {
    struct Case {
        SessionType type;
        bool fills;
    } cases[] = {{SessionType::Race, true}, {SessionType::Qualifying, true}, {SessionType::Practice, false}};
    const engine::Vector2 inset{12, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        session->SetSessionType(c.type);
        engine::GameObject* object = nullptr;
        {
            // This outer scope encloses the one in Make, so the object is already inactive when
            // the outer one closes. The later SetActive(true) is then the step under test.
            engine::ConstructionScope scope;
            auto& component = Make<Korvane::Display::HorizontalBackgroundLimitComponent>();
            object = &component.gameObject();
            object->SetActive(false);
        }
        auto& rect = engine::RectOf(*object);
        // With the anchors in opposite corners the offsets are distances from the parent's edges.
        // The rectangle starts 12 in at the sides and 4 at top and bottom, and zero offsets mean
        // that it fills its parent.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin(inset);
        rect.SetOffsetMax({-inset.x, -inset.y});
        object->SetActive(true); // decided at once, no frame run
        // One axis is read from each corner. In practice no filter allows, so the authored 12 and
        // -4 must still be there.
        EXPECT_EQ(rect.offsetMin().x, c.fills ? 0 : inset.x);
        EXPECT_EQ(rect.offsetMax().y, c.fills ? 0 : -inset.y);
        engine::Object::DestroyImmediate(*object);
    }
}

class FilterEnabledNavBarTest : public NavigationTest {};

TEST_F(FilterEnabledNavBarTest, TheBarGetsACopyOfTheFirstAllowingFiltersController) {
    // The page context maps no filter context here: the session filter never allows, the platform
    // filter (the running platform) always does.
    auto never = std::make_shared<NavigationRenderingFilter>();
    auto race = std::make_shared<SessionTypeFilter>();
    race->SessionType = SessionType::Race;
    never->Filters = std::vector<FilterPtr>{race};
    // No prototype is registered under this name here; the refusing filter must be passed over
    // before its name is used.
    never->prototype = "Test.Nothing";
    auto always = std::make_shared<NavigationRenderingFilter>();
    always->Filters = std::vector<FilterPtr>{std::make_shared<PlatformFilter>()};
    always->prototype = "Test.Tabs";
    // The filters are captured by value, so the registered prototype shares ownership of them
    // until it is unregistered.
    UI::Authoring::PrototypeRegistry::Register("Test.Filtered", [never, always](engine::GameObject& root) {
        engine::RectOf(root);
        // The refusing filter comes first, so a controller that took the first entry without
        // asking it would pick the wrong prototype.
        root.AddComponent<FilterEnabledNavbarController>().filters = {never, always};
    });
    engine::GameObject& object = engine::GameObject::Create("Stack", &Root());
    Tab(object, "Laps");
    Tab(object, "Sectors");
    auto& stack = MakeStack<ViewStack>(object);
    stack.NavbarController = "Test.Filtered";
    NavBar& bar = MakeBar(stack);
    Frames(2);
    auto* made = dynamic_cast<ButtonedNavBarController*>(bar.NavbarControllerInstance());
    ASSERT_NE(made, nullptr);
    // One button for each of the two tabs shows that the copy was connected to the stack and not
    // merely created.
    EXPECT_EQ(made->Buttons().size(), 2u);
    // The filter-enabled controller makes way for the copy it chose and must not stay behind under
    // the bar.
    EXPECT_TRUE(bar.gameObject().GetComponentsInChildren<FilterEnabledNavbarController>(true).empty());
    UI::Authoring::PrototypeRegistry::Unregister("Test.Filtered");
}
