// Shared pieces of the view-stack and nav-bar tests: a context with localisation and a listener for
// monitoring records and blocker messages, tab views that write their life to a journal, and the prototypes of a buttoned
// nav-bar controller and its buttons.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "framework/ContextTestSupport.h"
#include "framework/Framework.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/content/NavigatorContent.h"
#include "ui/effects/EffectIn.h"
#include "ui/effects/EffectOut.h"
#include "ui/kit/BlockerMessage.h"
#include "ui/localisation/LocalisationController.h"
#include "ui/localisation/LocalisationModel.h"
#include "ui/navigation/ButtonedNavBarController.h"
#include "ui/navigation/MonitoringEventMessage.h"
#include "ui/navigation/NavBar.h"
#include "ui/navigation/NavBarButton.h"
#include "ui/navigation/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

namespace navigationtest {

using namespace frameworktest;
using namespace Quillory::Sprigo;
using namespace Quillory::Sprigo::UI::Component;
using namespace Quillory::Sprigo::UI::Component::Navigation;

// The fixture lets a test watch objects that it does not create itself. The context makes the
// listener and the registered prototypes make controllers and buttons, so what happens is passed
// back through three global pointers. The constructor of NavigationTest aims journal and records
// at its own vectors, a test may aim blocking at one, and a null pointer switches its channel off.
// A test makes tabs under an object, turns that object into a stack, binds a bar to it and runs
// frames; only then does it ask for the controller or tap a button.
inline Journal* journal = nullptr;
// Points into the running fixture, which owns the vector. Being inline, it is one variable for all
// test files that include this header.
inline std::vector<Korvane::MonitoringEventMessage>* records = nullptr;
// Stays null unless a test sets it, and that test must also set it back, since the fixture's
// destructor does not.
inline std::vector<bool>* blocking = nullptr;

// Mapped as a singleton in the fixture's context; tests see what it hears through the global
// pointers alone.
class MonitoringListener : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Hear, HearBlocker))

public:
    // Keeps a copy of the whole message in order of arrival, so a test can still read it once the
    // sender is done.
    void Hear(const Korvane::MonitoringEventMessage& message) {
        if (records) records->push_back(message);
    }
    // Keeps just the flag, so opening and closing a menu once reads as true, false.
    void HearBlocker(const Korvane::Common::UI::Components::Blocker::Messages::BlockerMessage& message) {
        if (blocking) blocking->push_back(message.Blocking);
    }
};

// A tab that names itself (as the leaderboard's tab configurations do) when `named`.
class TabView : public Content::NavigatorContent {
public:
    // While this is false, MenuTabName returns no value at all rather than an empty string.
    bool named = false;
    std::optional<std::string> MenuTabName() const override {
        return named ? std::optional<std::string>(label_) : std::nullopt;
    }

protected:
    // The base class wakes first here and is torn down last in OnDestroy, so both lines are
    // written while the base part is usable. The label is read at this moment and must have been
    // set by then.
    void Awake() override {
        NavigatorContent::Awake();
        Write("made " + label_);
    }
    void OnDestroy() override {
        Write("destroyed " + label_);
        NavigatorContent::OnDestroy();
    }
    // Unlike the two overrides above, this one does not pass the call on to the base class.
    void ShowFinished() override { Write("shown " + label_); }
    void Write(const std::string& line) const {
        if (journal) journal->push_back(line);
    }
};

// The order of the set-up counts: first the pointers, then the context and one frame, then the
// prototypes. Messages sent while the context starts are therefore caught already.
class NavigationTest : public FrameworkTest {
protected:
    Journal lines;
    std::vector<Korvane::MonitoringEventMessage> sent;
    // Shared with the context and kept here too, so that UseBundle and the tests can change texts
    // and locale later on.
    std::shared_ptr<Localisation::LocalisationModel> model =
        std::make_shared<Localisation::LocalisationModel>();
    TestContext* context = nullptr;

    NavigationTest() {
        journal = &lines;
        records = &sent;
        context = &MakeContext("Page", nullptr, [&](TestContext& c) {
            c.singletons = [&](TestContext& t) {
                // One instance under two types, so code that asks for the concrete model and code
                // that asks for the interface see the same locale.
                t.MapSingleton<Localisation::LocalisationModel>(model);
                t.MapSingleton<Common::Localisation::ILocalisationModel>(model);
                t.MapSingleton<Localisation::LocalisationController>();
                t.MapSingleton<Common::Localisation::ILocalisationController,
                               Localisation::LocalisationController>();
                t.MapSingleton<MonitoringListener>();
            };
        });
        Frames(1);
        // Tap switches a button through its Toggle, so the prototype must carry one beside the
        // NavBarButton.
        UI::Authoring::PrototypeRegistry::Register("Test.Button", [](engine::GameObject& root) {
            engine::RectOf(root);
            root.AddComponent<engine::Toggle>();
            root.AddComponent<NavBarButton>();
        });
        RegisterController("Test.Tabs", "Test.Button");
    }
    ~NavigationTest() override {
        // The registry is static and outlives the test, so the names are taken out before the next
        // fixture registers them again.
        for (const char* name : {"Test.Button", "Test.Tabs"})
            UI::Authoring::PrototypeRegistry::Unregister(name);
        // Cleared before the members and the base class are destroyed: the vectors go away next,
        // and a tab destroyed or a message sent after that must not write into them.
        journal = nullptr;
        records = nullptr;
    }

    engine::GameObject& Root() { return context->gameObject(); }

    // Texts of one bundle per locale (each locale falling back to en), English current.
    void UseBundle(
        const std::string& name,
        std::vector<std::pair<Localisation::LocaleCode, std::vector<Localisation::ResourceItem>>> texts) {
        auto chains = std::make_shared<std::vector<std::shared_ptr<Localisation::LocaleChain>>>();
        auto bundles = std::make_shared<std::vector<std::shared_ptr<Localisation::ResourceBundle>>>();
        // The list was taken by value, so moving the items out of it empties only this copy.
        for (auto& [locale, items] : texts) {
            auto chain = std::make_shared<Localisation::LocaleChain>();
            chain->Locale = locale;
            chain->Chain = {Localisation::LocaleCode::en};
            chains->push_back(chain);
            auto bundle = std::make_shared<Localisation::ResourceBundle>();
            bundle->Locale = locale;
            bundle->BundleName = name;
            bundle->Content = std::move(items);
            bundles->push_back(bundle);
        }
        // Chains and bundles go in before the current locale is set, so whatever reacts to the
        // change finds the new texts.
        model->Chains = chains;
        model->LoadedResourceBundles = bundles;
        model->SetCurrent(Localisation::LocaleCode::en);
    }

    // A buttoned controller prototype of that name over buttons of the button prototype.
    static void RegisterController(const std::string& name, const std::string& button) {
        // The button's name is captured by value, because the registry keeps the lambda after the
        // caller's string may be gone.
        UI::Authoring::PrototypeRegistry::Register(name, [button](engine::GameObject& root) {
            engine::RectOf(root);
            root.AddComponent<engine::ToggleGroup>();
            root.AddComponent<ButtonedNavBarController>().ButtonPrototype = button;
        });
    }

    // A tab view under parent, with plain show and hide effects of `seconds` when given.
    TabView& Tab(engine::GameObject& parent, const std::string& label, float seconds = 0,
                 bool named = false) {
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create(label, &parent);
        engine::RectOf(object);
        // Zero seconds adds no effects at all, which is not the same as effects of no length.
        if (seconds > 0) {
            auto& in = object.AddComponent<UI::Effects::EffectIn>();
            in.PlayImmadiately = false;
            in.Duration = seconds;
            object.AddComponent<UI::Effects::EffectOut>().Duration = seconds;
        }
        auto& tab = object.AddComponent<TabView>();
        // Label and flag are set while the scope is still open, so that the line written by Awake
        // can carry the label.
        tab.SetLabel(label);
        tab.named = named;
        return tab;
    }

    // A stack of the given kind bound to a nav bar, both under the context.
    template <class Stack> Stack& MakeStack(engine::GameObject& object) {
        engine::RectOf(object);
        auto& stack = object.AddComponent<Stack>();
        // Only the prototype's name is stored here; a test may still replace it before the first
        // frame.
        stack.NavbarController = "Test.Tabs";
        return stack;
    }
    NavBar& MakeBar(ViewStack& stack) {
        engine::GameObject& object = engine::GameObject::Create("NavBar", &Root());
        engine::RectOf(object);
        auto& bar = object.AddComponent<NavBar>();
        stack.SetNavigator(bar);
        return bar;
    }

    // Frames have to run first, so that the bar has a controller. The reference cast throws
    // std::bad_cast if it is of another kind, such as the drop-down one.
    ButtonedNavBarController& Controller(NavBar& bar) {
        return dynamic_cast<ButtonedNavBarController&>(*bar.NavbarControllerInstance());
    }
    // The user taps the button of that view.
    void Tap(NavBar& bar, int index) {
        // Buttons are matched by view index, not by place in the list: with view 2 out of the
        // menu, index 3 is found at place 2. An index without a button taps nothing.
        for (const auto& each : Controller(bar).Buttons())
            if (each && each->Index() == index) each->Toggle->SetIsOn(true);
    }
    // Returns the raw JSON strings in the order they were sent, leaving out other events. Clearing
    // sent starts the count afresh.
    std::vector<std::string> TabChanges() const {
        std::vector<std::string> data;
        for (const auto& record : sent)
            if (record.EventName == "Tab_Change") data.push_back(record.EventData);
        return data;
    }
};

} // namespace navigationtest
