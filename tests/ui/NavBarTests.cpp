// Nav bars: a tap's way to the bar's index and tabs, the "Tab_Change" record six frames after each
// change, buttons only for the views in the menu, and toggles moved from outside.
#include "NavigationFixture.h"
#include "engine/canvas/Dropdown.h"
#include "engine/json/Json.h"
#include "ui/navigation/DrawerUtils.h"
#include "ui/navigation/DropdownNavBarController.h"
#include "ui/navigation/PlatformEnabledNavbar.h"

using namespace navigationtest;

namespace {

// The tests change a nav bar's index from different sides (a button tap, a call on the bar, a
// drop-down option) and check that the other sides follow. Bar() builds the tabs, the stack and
// the bar in one go; the tests then let frames pass before they reach for the controller. Results
// are read from the bar's index and tab names, from the stack's selected index and from the
// records the fixture collects in sent. The drawer mapping and the choice of a bar by platform are
// checked without Bar().
class NavBarTest : public NavigationTest {
protected:
    // A plain stack of named tabs (the third not in the menu when `hideThird`) bound to a bar.
    NavBar& Bar(std::vector<std::string> labels, bool hideThird = false) {
        // The scope lasts until the return, so the tabs, the stack and the binding are all in
        // place before it ends.
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("Stack", &Root());
        // Only with hideThird set and i at 2 does the negation pass false; a list of fewer than
        // three labels has nothing to hide.
        for (std::size_t i = 0; i < labels.size(); ++i)
            Tab(object, labels[i], 0, true).SetShowInMenu(!(hideThird && i == 2));
        stack = &MakeStack<ViewStack>(object);
        return MakeBar(*stack);
    }
    // Set by Bar() and null until then; the object belongs to the scene.
    ViewStack* stack = nullptr;
};

} // namespace

TEST_F(NavBarTest, ATapSetsIndexAndTabsAndIsRecordedSixFramesLater) {
    NavBar& bar = Bar({"Laps", "Sectors", "Segments", "Tyres"});
    // Eight frames cover the six-frame delay of the starting record. Clearing sent afterwards
    // leaves only the tap's record to count.
    Frames(8);
    ASSERT_EQ(TabChanges().size(), 1u) << "making the controller schedules the starting index";
    EXPECT_EQ(engine::json::Parse(TabChanges()[0]).as_object().at("TabName").as_string(), "tab-0-");
    sent.clear();
    std::vector<int> indices;
    bar.OnSelectedIndexChanged.AddListener([&](int index) { indices.push_back(index); });

    Tap(bar, 2);
    EXPECT_EQ(bar.SelectedIndex(), 2);
    EXPECT_EQ(bar.CurrentTab(), std::optional<std::string>("Segments"));
    // The first move has no earlier tab name to report, and the bar says so with the word None
    // rather than an empty optional.
    EXPECT_EQ(bar.PreviousTab(), std::optional<std::string>("None"));
    EXPECT_EQ(indices, (std::vector<int>{2}));

    Frames(5);
    EXPECT_TRUE(TabChanges().empty()) << "not before six frames";
    Frames(1);
    ASSERT_EQ(TabChanges().size(), 1u);
    const auto record = engine::json::Parse(TabChanges()[0]).as_object();
    EXPECT_EQ(record.at("TabName").as_string(), "tab-2-Segments");
    // Six frames at 30 a second are 0.2 s. The tolerance of 0.04 s is a little over one frame,
    // which is about 0.033 s.
    EXPECT_NEAR(record.at("TabChangeTime").to_number<double>(), 6.0 / 30, 0.04);
    // The order of the keys is part of the check, which looking them up by name would not show.
    EXPECT_EQ(std::vector<std::string>(
                  {record.begin()->key(), (record.begin() + 1)->key(), (record.begin() + 2)->key()}),
              (std::vector<std::string>{"TabName", "TabChangeTime", "RealTime"}));
    // Two, not one: the line for the starting index is still in the log, since clearing sent does
    // not touch it.
    EXPECT_EQ(CountLogged(engine::LogType::Log, "Tab change time="), 2);

    // The index it already has raises nothing and moves no toggle.
    bar.SetSelectedIndex(2);
    // Two frames more than the delay, so a record scheduled by the repeated index would have
    // arrived by now.
    Frames(8);
    EXPECT_EQ(indices, (std::vector<int>{2}));
    EXPECT_EQ(TabChanges().size(), 1u);
}

TEST_F(NavBarTest, ViewsOutOfTheMenuGetNoButtonAndTheOthersKeepTheirIndex) {
    NavBar& bar = Bar({"Laps", "Sectors", "Segments", "Tyres"}, true);
    Frames(2);
    std::vector<int> indices;
    for (const auto& button : Controller(bar).Buttons())
        indices.push_back(button->Index());
    // An index is the view's position in the stack, so leaving out view 2 leaves a gap, and the
    // button at place 2 of the list carries index 3.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Controller(bar).Buttons()[2]->Text(), "Tyres");
}

TEST_F(NavBarTest, AnIndexSetFromOutsideMovesTheToggleAndAnUnknownOneChangesNothing) {
    NavBar& bar = Bar({"Laps", "Sectors", "Tyres"});
    Frames(2);
    // Reads the toggles afresh at each call, in the order of the buttons, so it serves both before
    // and after a change.
    auto selected = [&] {
        std::vector<bool> on;
        for (const auto& button : Controller(bar).Buttons())
            on.push_back(button->Toggle->isOn());
        return on;
    };
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));

    bar.SetSelectedIndex(1);
    Frames(1);
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(bar.CurrentTab(), std::optional<std::string>("Sectors"));
    EXPECT_EQ(stack->SelectedIndex(), 1);

    // No button carries index 9, so the toggle of index 1 stays on and the bar keeps its index.
    Controller(bar).ChangeToggle(9);
    Frames(1);
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(bar.SelectedIndex(), 1);
}

TEST_F(NavBarTest, ADropDownControllerOffersTheMenuViewsAndTakesTheOptionAsTheIndex) {
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register(
        "Test.DropdownTabs", [](engine::GameObject& root) {
            engine::RectOf(root);
            auto& dropdown = root.AddComponent<engine::Dropdown>();
            root.AddComponent<DropdownNavBarController>().dropdown = &dropdown;
        });
    NavBar& bar = Bar({"Laps", "Sectors", "Segments"}, true);
    // Replaces the name MakeStack has set. It has to happen before the first frame, because the
    // controller must come from this prototype: the reference cast below throws std::bad_cast on a
    // buttoned one.
    stack->NavbarController = "Test.DropdownTabs";
    Frames(2);
    auto& controller = dynamic_cast<DropdownNavBarController&>(*bar.NavbarControllerInstance());
    engine::Dropdown& dropdown = *controller.dropdown;
    ASSERT_EQ(dropdown.options().size(), 2u) << "a view out of the menu gets no option";
    // This test loads no bundle, so the key finds no text.
    EXPECT_EQ(dropdown.options()[1].text, "") << "labels are keys of the Navigation bundle";

    // The hidden view is the last one, so option numbers and view indices agree here: option 1 is
    // Sectors at index 1. No frame has to pass in either direction.
    dropdown.SetValue(1);
    EXPECT_EQ(bar.SelectedIndex(), 1);
    EXPECT_EQ(bar.CurrentTab(), std::optional<std::string>("Sectors"));
    bar.SetSelectedIndex(0);
    EXPECT_EQ(dropdown.value(), 0);
    // The fixture's destructor removes just its own two prototypes, so this one is taken out here.
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister("Test.DropdownTabs");
}

// Both directions are checked, so the mappings undo each other: Open gives On, and On gives Open
// again.
TEST(DrawerUtilsTest, MapsDrawerAndSwitchStates) {
    EXPECT_EQ(DrawerUtils::GetSwitchState(DrawerState::Open), SwitchState::On);
    EXPECT_EQ(DrawerUtils::GetSwitchState(DrawerState::Close), SwitchState::Off);
    EXPECT_EQ(DrawerUtils::GetDrawerState(SwitchState::On), DrawerState::Open);
    EXPECT_EQ(DrawerUtils::GetDrawerState(SwitchState::Off), DrawerState::Close);
}

TEST_F(NavBarTest, ABarBoundAgainHoldsOneControllerForItsNewStack) {
    NavBar& bar = Bar({"Laps", "Sectors"});
    Frames(2);
    engine::Object::Destroy(stack->gameObject()); // the navigator is rebuilt with a new stack
    // After this frame the fixture's stack pointer refers to a destroyed object, so the rest of
    // the test works with second alone.
    Frames(1);
    engine::GameObject* secondObject = nullptr;
    {
        engine::ConstructionScope scope;
        secondObject = &engine::GameObject::Create("Second", &Root());
        for (const char* label : {"Weather", "Radio", "Race control"})
            Tab(*secondObject, label, 0, true);
    }
    auto& second = MakeStack<ViewStack>(*secondObject);
    bar.SetViewStack(second);
    Frames(2);
    // Passing true takes in inactive children, so an old controller that was merely switched off
    // would be counted as well.
    EXPECT_EQ(bar.gameObject().GetComponentsInChildren<NavbarController>(true).size(), 1u);
    EXPECT_EQ(Controller(bar).Buttons().size(), 3u);
    std::vector<int> indices;
    bar.OnSelectedIndexChanged.AddListener([&](int index) { indices.push_back(index); });
    // Index 2 exists only in the new stack, as the old one had two tabs. A listener left over from
    // the first binding could show up as a second report.
    Tap(bar, 2);
    EXPECT_EQ(indices, (std::vector<int>{2})) << "one report a tap";
    Frames(1);
    EXPECT_EQ(second.SelectedIndex(), 2);
}

TEST_F(NavBarTest, TheFirstActiveBarOfTheRunningPlatformIsTheOneToBind) {
    using Platforms = PlatformEnabledNavbar::Platforms;
    // Per set of bars (platform, active): the index of the bar chosen, -1 for none.
    struct Case {
        // In the first set bars 1 and 2 would both do and the earlier one wins, while iOS at 0 is
        // passed over. The second set skips an inactive bar of the right platform. The third has
        // no match, so the answer is null.
        std::vector<std::pair<Platforms, bool>> bars;
        int chosen;
    } cases[] = {{{{Platforms::iOS, true}, {Platforms::MobileOS, true}, {Platforms::Android, true}}, 1},
                 {{{Platforms::Android, false}, {Platforms::Android, true}}, 1},
                 {{{Platforms::Web, true}, {Platforms::iOS, true}}, -1}};
    for (const Case& c : cases) {
        engine::GameObject& holder = engine::GameObject::Create("Bars", &Root());
        std::vector<PlatformEnabledNavbar*> bars;
        for (const auto& [platform, active] : c.bars) {
            engine::GameObject& object = engine::GameObject::Create("Bar", &holder);
            engine::RectOf(object);
            bars.push_back(&object.AddComponent<PlatformEnabledNavbar>());
            bars.back()->_platform = platform;
            object.SetActive(active);
        }
        PlatformEnabledNavbar* chosen = PlatformEnabledNavbar::ForThisPlatform(holder);
        EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : bars[c.chosen]) << c.chosen;
        // Removed at once rather than at the end of a frame, as no frame runs between the cases.
        engine::Object::DestroyImmediate(holder);
    }
}
