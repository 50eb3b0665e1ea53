// View stacks: selection by index, item and label with the clamp, the nav bar's index winning at the
// commit, swipes moving the nav bar, and the dynamic stacks' crossfade and reload keeping one live view.
#include "NavigationFixture.h"
#include "ui/content/NavigatorContentPrototype.h"
#include "ui/navigation/AsyncDynamicViewStack.h"
#include "ui/navigation/DynamicViewStack.h"
#include "ui/navigation/NavigationUtils.h"
#include "ui/navigation/RaceStateViewStack.h"
#include "map/touch/TouchInputModel.h"

#include <algorithm>

using namespace navigationtest;

namespace {

// Drives view stacks by index, item, label, nav bar, swipe and reload, and checks which view each
// leaves. One fixture builds stacks over views made beforehand; the other gives the stack
// prototypes and a factory that makes a view when one is wanted. A selection shows in the views
// only after frames have run, so the tests step a few or call Settle until the crossfade and the
// pending commit are over. The factory's calls are counted, and a journal of views made and
// destroyed shows their order.
class ViewStackTest : public NavigationTest {
protected:
    // A plain stack over views of those labels.
    ViewStack& Stack(std::vector<std::string> labels) {
        // Stays alive until the return, so the object, its tabs and the stack are all made inside
        // it.
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("Stack", &Root());
        for (const auto& label : labels)
            Tab(object, label);
        return MakeStack<ViewStack>(object);
    }
    // Gives each view's own active flag in the order of the views, so the last of three being
    // selected reads false, false, true.
    std::vector<bool> Visible(ViewStack& stack) {
        std::vector<bool> visible;
        for (const auto& view : *stack.Views())
            visible.push_back(view.As<UIComponent>()->gameObject().activeSelf());
        return visible;
    }
};

// A dynamic stack over prototypes described as data, whose factory makes tab views with effects.
class DynamicStackTest : public NavigationTest {
protected:
    float effectSeconds = 0.2f;
    int made = 0;

    // An empty label list still gives the stack a list, just one without prototypes. The factory
    // keeps a pointer to this fixture, so a stack must not make views after the fixture is gone.
    template <class Stack = DynamicViewStack> Stack& Dynamic(std::vector<std::string> labels) {
        auto& stack = MakeStack<Stack>(engine::GameObject::Create("Stack", &Root()));
        auto prototypes = std::make_shared<Content::NavigatorContents>();
        for (const auto& label : labels)
            prototypes->emplace_back(Content::NavigatorContentPrototype::InstanceOf(label, ""));
        stack.ViewPrototypes = prototypes;
        stack.NavigatorContentFactory = [this](const NavigatorContentRef& prototype,
                                               engine::GameObject& parent) {
            ++made;
            // The view takes over its prototype's label, which lets a test tell from the live view
            // which prototype it came from.
            return NavigatorContentRef(&Tab(parent, prototype->Label(), effectSeconds));
        };
        return stack;
    }
    // Counts inactive views too, so an old view that was hidden but not destroyed is still found.
    static int LiveViews(ViewStack& stack) {
        return static_cast<int>(stack.gameObject().GetComponentsInChildren<TabView>(true).size());
    }
    // Waits for validity as well as for the crossfade, because a selection just made is pending
    // before its crossfade begins. After 120 frames it gives up without a failure and leaves that
    // to the caller's checks.
    void Settle(DynamicViewStack& stack) {
        for (int i = 0; i < 120 && (stack.IsCrossfading() || !stack.IsValid()); ++i)
            Frames(1);
    }
};

} // namespace

TEST(NavigationUtilsTest, ClampsAgainstAListAndARange) {
    struct Case {
        int value;
        std::size_t count;
        // An index beyond either end goes to the nearest one, so 7 of 3 gives 2. With an empty
        // list there is no valid index and the answer is -1 whatever the value.
        int expected;
    } cases[] = {{-3, 3, 0}, {0, 3, 0}, {2, 3, 2}, {7, 3, 2}, {0, 0, -1}, {4, 0, -1}, {-1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NavigationUtils::Clamp(c.value, c.count), c.expected) << c.value << " of " << c.count;
    // This form takes both bounds as allowed values.
    EXPECT_EQ(NavigationUtils::Clamp(5, 1, 4), 4);
    EXPECT_EQ(NavigationUtils::Clamp(0, 1, 4), 1);
}

TEST_F(ViewStackTest, SelectionClampsAndRaisesAsTheRulesSay) {
    ViewStack& stack = Stack({"Laps", "Sectors", "Tyres"});
    std::vector<int> raised;
    stack.OnSelectedIndexChanged.AddListener([&](int index) { raised.push_back(index); });
    ASSERT_EQ(stack.Views()->size(), 3u);

    stack.SetSelectedIndex(7);
    EXPECT_EQ(stack.SelectedIndex(), 2);
    EXPECT_EQ(stack.GetSelectedItem()->Label(), "Tyres");

    stack.DeselectAll();
    EXPECT_EQ(stack.SelectedIndex(), 0);
    stack.DeselectAll(); // already on the first view: -1 differs from 0, so it raises again
    // The 2 is the clamped index, not the 7 that was asked for; each DeselectAll adds a 0.
    EXPECT_EQ(raised, (std::vector<int>{2, 0, 0}));

    stack.GoToLabel("Sectors");
    EXPECT_EQ(stack.SelectedIndex(), 1);
    stack.GoToLabel("Weather");
    EXPECT_EQ(stack.SelectedIndex(), 1) << "an unknown label leaves the selection";

    // Selecting by item reports the item selected before.
    INavigatorContent* before = nullptr;
    stack.OnSelectedItemChanged.AddListener([&](INavigatorContent* item) { before = item; });
    stack.SetSelectedItem((*stack.Views())[2]);
    EXPECT_EQ(stack.SelectedIndex(), 2);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Label(), "Sectors");

    // The index is already 2, but the views are switched in the stack's commit, which needs a
    // frame.
    Frames(1);
    EXPECT_EQ(Visible(stack), (std::vector<bool>{false, false, true}));
}

TEST_F(ViewStackTest, AStackWithoutViewsStoresMinusOneAndSelectsNothing) {
    ViewStack& stack = Stack({});
    // Clamping 3 against no views gives -1, the same rule as in the clamp table.
    stack.SetSelectedIndex(3);
    EXPECT_EQ(stack.SelectedIndex(), -1);
    EXPECT_FALSE(stack.GetSelectedItem());
}

TEST_F(ViewStackTest, TheNavBarsIndexWinsAtTheCommitAndBothStayInStep) {
    ViewStack& stack = Stack({"Laps", "Sectors", "Tyres"});
    NavBar& bar = MakeBar(stack);
    // The bar's controller and buttons are needed below, and are looked at only after these
    // frames.
    Frames(2);
    ASSERT_NE(bar.NavbarControllerInstance(), nullptr);
    EXPECT_EQ(Controller(bar).Buttons().size(), 3u);

    bar.SetSelectedIndex(1);
    // The stack is set last, so if the latest call won it would end on 2. The expected 1 shows
    // that the bar's index decides.
    stack.SetSelectedIndex(2); // set differently in the meantime
    Frames(1);
    EXPECT_EQ(stack.SelectedIndex(), 1);
    EXPECT_EQ(Visible(stack), (std::vector<bool>{false, true, false}));

    Tap(bar, 2);
    Frames(1);
    EXPECT_EQ(bar.SelectedIndex(), 2);
    EXPECT_EQ(stack.SelectedIndex(), 2);
    EXPECT_EQ(Visible(stack), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(ViewStackTest, SwipesMoveTheNavBarWithinItsButtons) {
    ViewStack& stack = Stack({"Laps", "Sectors", "Tyres"});
    stack.SetRegisterSwipe(true);
    NavBar& bar = MakeBar(stack);
    Frames(2);
    // Each step starts from the index the one before left, so the order matters: right goes 0, 1,
    // 2 and stays, Any moves nothing, and left goes back to 0 and stays.
    struct Step {
        SwipeDirection direction;
        int expected;
    } steps[] = {{SwipeDirection::Right, 1}, {SwipeDirection::Right, 2}, {SwipeDirection::Right, 2},
                 {SwipeDirection::Any, 2},   {SwipeDirection::Left, 1},   {SwipeDirection::Left, 0},
                 {SwipeDirection::Left, 0}};
    for (const auto& step : steps) {
        // Sends the finished message, so no touch input takes part here; the last test covers the
        // way from the recogniser.
        SendUsing(SwipeNavigationChangeMessage::InstanceOf()->SetState(step.direction),
                  context->GetMessageDispatcher());
        Frames(2);
        EXPECT_EQ(bar.SelectedIndex(), step.expected) << "direction " << int(step.direction);
        EXPECT_EQ(stack.SelectedIndex(), step.expected);
    }
}

TEST_F(DynamicStackTest, ACrossfadeHidesAndDestroysTheOldViewBeforeMakingAndShowingTheNewOne) {
    auto& stack = Dynamic({"Laps", "Sectors"});
    std::vector<std::string> changed;
    stack.OnSelectedItemChanged.AddListener(
        [&](INavigatorContent* item) { changed.push_back(item ? item->Label() : "none"); });
    Frames(1);
    Settle(stack);
    // Removes the entry for the first view, so the journal holds only what the new selection
    // causes.
    lines.clear();

    stack.SetSelectedIndex(1);
    Frames(3);
    EXPECT_TRUE(lines.empty()) << "the old view is still playing its hide effect";
    Settle(stack);
    // The order is the point: the old view is gone before the new one is made, so two are never
    // live together in this crossfade.
    EXPECT_EQ(lines, (Journal{"destroyed Laps", "made Sectors"}));
    // Listening began before the first frame, so the initial selection is in the list too. The
    // event names the newly selected item here.
    EXPECT_EQ(changed, (std::vector<std::string>{"Laps", "Sectors"}));
    ASSERT_NE(stack.LiveView(), nullptr);
    EXPECT_EQ(stack.LiveView()->Label(), "Sectors");
    EXPECT_EQ(stack.GetSelectedItem()->Label(), "Sectors") << "the selected item is the prototype";

    // Selecting the prototype already shown builds nothing.
    made = 0;
    stack.SetSelectedItem(stack.GetSelectedItem());
    // Forces a commit without a change, so the 0 below comes from a commit that found nothing to
    // build and not from one that never ran.
    stack.Invalidate();
    Settle(stack);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(LiveViews(stack), 1);
}

TEST_F(DynamicStackTest, ANewSelectionDuringACrossfadeStopsItAndBuildsOnlyTheNewest) {
    auto& stack = Dynamic({"Laps", "Sectors", "Tyres"});
    Frames(1);
    Settle(stack);
    made = 0;
    // The second selection arrives while the first is still crossfading from Laps.
    for (int index : {1, 2}) {
        stack.SetSelectedIndex(index);
        Frames(4); // inside the crossfade
    }
    Settle(stack);
    EXPECT_EQ(LiveViews(stack), 1);
    EXPECT_EQ(stack.LiveView()->Label(), "Tyres");
    // Whether Sectors was built before it was overtaken is left open, so one view for each
    // selection is the most allowed.
    EXPECT_LE(made, 2);
}

TEST_F(DynamicStackTest, AReloadBeforeAnySelectionMakesNothing) {
    auto& stack = Dynamic<AsyncDynamicViewStack>({});
    Frames(1);
    SendUsing(Korvane::ReloadMessage::InstanceOf(), context->GetMessageDispatcher());
    Settle(stack);
    EXPECT_EQ(made, 0) << "the factory is never asked for a view of no prototype";
    EXPECT_EQ(LiveViews(stack), 0);
}

TEST_F(DynamicStackTest, ReloadsInOneDispatchLeaveOneLiveView) {
    auto& stack = Dynamic<AsyncDynamicViewStack>({"Laps", "Tyres"});
    Frames(1);
    Settle(stack);
    ASSERT_EQ(LiveViews(stack), 1);

    // The data-availability command sets three flags in one snapshot: three reloads at once.
    made = 0;
    // No frame runs between the messages, so the three must merge into one rebuild.
    for (int i = 0; i < 3; ++i)
        SendUsing(Korvane::ReloadMessage::InstanceOf(), context->GetMessageDispatcher());
    Settle(stack);
    EXPECT_EQ(LiveViews(stack), 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(stack.LiveView()->Label(), "Laps");

    // A reload during a running one also ends with one.
    SendUsing(Korvane::ReloadMessage::InstanceOf(), context->GetMessageDispatcher());
    // Puts the second reload inside the work of the first.
    Frames(3);
    SendUsing(Korvane::ReloadMessage::InstanceOf(), context->GetMessageDispatcher());
    Settle(stack);
    EXPECT_EQ(LiveViews(stack), 1);
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(DynamicStackTest, AnUnknownLabelWarnsWithEveryPrototypeLabel) {
    auto& stack = Dynamic({"Laps", "Sectors"});
    EXPECT_FALSE(stack.GetViewByLabel("Weather"));
    EXPECT_EQ(CountLogged(engine::LogType::Warning, "Failed to find view Weather in Laps,Sectors"), 1);
    // No frame is stepped in this test; the label is looked up among the prototypes, so a view
    // need not be live to be found.
    EXPECT_EQ(stack.GetViewByLabel("Sectors")->Label(), "Sectors");
}

TEST_F(DynamicStackTest, AReloadDuringASelectionsCrossfadeStillEndsOnTheSelectedView) {
    auto& stack = Dynamic<AsyncDynamicViewStack>({"Laps", "Tyres"});
    Frames(1);
    Settle(stack);
    stack.SetSelectedIndex(1);
    Frames(2); // the selection's crossfade is hiding Laps
    SendUsing(Korvane::ReloadMessage::InstanceOf(), context->GetMessageDispatcher());
    Settle(stack);
    // Lets work start that the first Settle could not yet see, before the second waits for its
    // end.
    Frames(2);
    Settle(stack);
    EXPECT_EQ(LiveViews(stack), 1);
    ASSERT_NE(stack.LiveView(), nullptr);
    // The reload has to follow the selected index, not the view that was live when it arrived.
    EXPECT_EQ(stack.LiveView()->Label(), "Tyres");
}

TEST_F(DynamicStackTest, ARaceStateStackJumpsThroughItsNavBarWhenItsStartHookNamesAView) {
    // Per hook answer and nav bar bound before or after the start: the view the stack settles on.
    struct Case {
        int target;
        bool barLater;
        std::string shown;
    } cases[] = {{2, false, "Insights"}, {-1, false, "Laps"}, {1, false, "Sectors"}, {2, true, "Insights"}};
    for (const Case& c : cases) {
        auto& stack = Dynamic<RaceStateViewStack>({"Laps", "Sectors", "Insights"});
        int asked = 0;
        // Counts the question and then answers with the row's target.
        stack.StartRedirect = [&] { return ++asked, c.target; };
        // Made here, the bar exists before the stack's first frame; otherwise it is made after
        // that frame.
        NavBar* early = c.barLater ? nullptr : &MakeBar(stack);
        Frames(1);
        NavBar& bar = early ? *early : MakeBar(stack);
        Settle(stack);
        // Asked once even when the bar comes later, so the answer has to be kept until there is a
        // bar to move.
        EXPECT_EQ(asked, 1);
        // An answer of -1 names no view, and the bar stays on 0.
        EXPECT_EQ(bar.SelectedIndex(), std::max(c.target, 0));
        ASSERT_NE(stack.LiveView(), nullptr);
        EXPECT_EQ(stack.LiveView()->Label(), c.shown) << c.target << (c.barLater ? " bar bound later" : "");
        EXPECT_EQ(LiveViews(stack), 1);
        engine::Object::DestroyImmediate(bar.gameObject());
        // The stack must go before the row ends, because its start hook refers to local variables
        // of this row. It also leaves the shared root empty for the next one.
        engine::Object::DestroyImmediate(stack.gameObject());
    }
}

TEST_F(ViewStackTest, ASwipeOnTheStacksRecogniserMovesItsNavBar) {
    auto swipes = std::make_shared<Korvane::TouchInputModel>();
    swipes->Dispatcher = context->GetMessageDispatcher();
    swipes->Begin();
    ViewStack& stack = Stack({"Laps", "Sectors", "Tyres"});
    stack.SetRegisterSwipe(true);
    stack.TouchInputModel = swipes;
    Frames(1);
    EXPECT_FALSE(swipes->SwipeGestureRecognizer()->enabled()) << "no nav bar yet";
    NavBar& bar = MakeBar(stack); // bound after the stack began, as a page binds it
    Frames(2);
    ASSERT_TRUE(swipes->SwipeGestureRecognizer()->enabled());
    EXPECT_EQ(swipes->SwipeGestureRecognizer()->view(), &stack.gameObject());
    // Takes the whole way from the recogniser through the dispatcher to the bar, which moves from
    // 0 to 1 and takes the stack along.
    swipes->RecognizeSwipe(300, 100, 40, 45);
    Frames(2);
    EXPECT_EQ(bar.SelectedIndex(), 1);
    EXPECT_EQ(stack.SelectedIndex(), 1);
    engine::Object::Destroy(stack.gameObject());
    Frames(1);
    EXPECT_FALSE(swipes->SwipeGestureRecognizer()->enabled()) << "the stack unbinds as it ends";
    // Ended after the stack, which still had to unbind from the recogniser.
    swipes->End();
}
