/*
 * Plays pointer and keyboard input into real widgets and checks their state and the events they
 * raise. The helpers share one pattern: set the scripted pointer's state, run a frame so the event
 * system reads it, then clear what should last for one frame. The pointer's position and held
 * button carry over between helpers, so a Press followed by MoveTo calls is a drag until Release
 * ends it. Widget() builds the object under the canvas root, in the same bottom-left pixels the
 * pointer uses.
 */
#include "CanvasTestSupport.h"
#include "ScriptedPointer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"

#include <algorithm>

using namespace engine;
using canvas_test::CanvasFixture;
using canvas_test::ScriptedPointer;


struct WidgetTest : CanvasFixture {
    std::shared_ptr<ScriptedPointer> pointer = std::make_shared<ScriptedPointer>();
    EventSystem& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();

    // The pointer is shared with the event system, so tests steer it by changing its fields
    // afterwards.
    WidgetTest() { events.SetInput(pointer); }

    // Screen points are bottom-left pixels; the canvas is 200 x 100 at scale 1.
    void MoveTo(Vector2 at) {
        pointer->position = at;
        Frame();
    }
    void Press(Vector2 at) {
        pointer->position = at;
        pointer->down = pointer->held = true;
        Frame();
        // `down` lasts for one frame but `held` stays set, which turns the moves that follow into
        // a drag.
        pointer->down = false;
    }
    void Release(Vector2 at) {
        pointer->position = at;
        pointer->held = false;
        pointer->up = true;
        Frame();
        pointer->up = false;
    }
    void Type(std::string text) {
        pointer->typed = std::move(text);
        Frame();
        pointer->typed.clear();
    }
    // The key goes down for one frame; `held` carries modifiers such as Control that are pressed
    // along with it.
    void Key(KeyCode key, std::vector<KeyCode> held = {}) {
        pointer->keysDown = {key};
        pointer->keysHeld = std::move(held);
        Frame();
        pointer->keysDown.clear();
        pointer->keysHeld.clear();
    }
    // Takes two frames, so the widget sees the press before the release.
    void Click(Vector2 at) {
        Press(at);
        Release(at);
    }
    template <class T> T& Widget(const char* name, Rect area) {
        RectTransform& rect = Child(root, name, {0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(area.position());
        rect.SetSizeDelta(area.size());
        // The image gives the widget a graphic for the pointer to hit; its size is that of the
        // rect.
        rect.gameObject().AddComponent<Image>();
        return rect.gameObject().AddComponent<T>();
    }
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    auto& button = Widget<Button>("Button", {10, 10, 50, 30});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Click({20, 20});
    EXPECT_EQ(clicks, 1);
    Press({20, 20});
    Release({150, 80}); // released elsewhere
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Click({20, 20});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    // The group sits on the canvas root, so it acts on the button from above; the button's own
    // flag stays on meanwhile.
    auto& group = root.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Click({20, 20});
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    // Interactable again, but the pointer now passes through everything under the group, so the
    // click does not arrive.
    group.SetBlocksRaycasts(false);
    Click({20, 20});
    EXPECT_EQ(clicks, 1);
    group.SetBlocksRaycasts(true);
    Click({20, 20});
    // With both settings restored a click counts again, which shows that the settings held the
    // earlier ones back and not a button left in a bad state.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ButtonTintsItsGraphicWhilePressed) {
    auto& button = Widget<Button>("Button", {10, 10, 50, 30});
    ColorBlock colors;
    colors.pressedColor = Color::red();
    // Without a fade the tint is complete in the frame of the press, so the colour can be compared
    // right away.
    colors.fadeDuration = 0;
    button.SetColors(colors);
    Press({20, 20});
    EXPECT_EQ(button.targetGraphic()->drawColor(), Color::red());
    Release({20, 20});
    EXPECT_NE(button.targetGraphic()->drawColor(), Color::red());
}

TEST_F(WidgetTest, TopmostWidgetTakesTheClickAndAnOverlappingOneBelowDoesNot) {
    auto& below = Widget<Button>("Below", {0, 0, 100, 100});
    // Created later, this one lies on top where the two overlap. (20, 20) is inside both buttons
    // and (70, 70) inside the lower one alone.
    auto& above = Widget<Button>("Above", {0, 0, 50, 50});
    int belowClicks = 0, aboveClicks = 0;
    below.onClick.AddListener([&] { ++belowClicks; });
    above.onClick.AddListener([&] { ++aboveClicks; });
    Click({20, 20});
    Click({70, 70});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    auto& group = root.AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        // The toggles start at x = 10, 70 and 130 and are 50 wide, so a click at 20 lands on the
        // first and one at 80 on the second.
        toggles[i] = &Widget<Toggle>("Toggle", {10.0f + 60 * i, 10, 50, 30});
        toggles[i]->SetGroup(&group);
    }
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i)
        toggles[i]->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back({i, on}); });
    Frame();
    Click({20, 20});
    EXPECT_TRUE(toggles[0]->isOn());
    Click({80, 20});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    Click({80, 20}); // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    // The old toggle reports going off before the new one reports going on, and the repeated click
    // on the active toggle reports nothing.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));
    group.SetAllowSwitchOff(true);
    Click({80, 20});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetTest, SliderFollowsAClickAndADragInWholeNumbers) {
    auto& slider = Widget<Slider>("Slider", {0, 40, 200, 20});
    RectTransform& fill = Child(slider.gameObject(), "Fill", {0, 0}, {1, 1});
    slider.SetFillRect(&fill);
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    int begins = 0, ends = 0;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider.onBeginDrag.AddListener([&] { ++begins; });
    slider.onEndDrag.AddListener([&] { ++ends; });
    Press({61, 50}); // 30.5 % -> 3
    EXPECT_FLOAT_EQ(slider.value(), 3);
    // 150 of 200 px is 75 %, or 7.5, which rounds up to 8.
    MoveTo({150, 50});
    EXPECT_FLOAT_EQ(slider.value(), 8);
    MoveTo({400, 50}); // beyond the end clamps
    Release({400, 50});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    // The move and the release at the far end both give 10, yet it is reported once: an unchanged
    // value raises no event.
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
    // Press, two moves and release make up one drag, with one begin and one end.
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(fill.worldRect().width, 200);
    slider.SetDirection(Slider::Direction::RightToLeft);
    // From right to left, x = 150 is 50 px or 25 % along the track: 2.5, which again rounds up, to
    // 3.
    Click({150, 50});
    EXPECT_FLOAT_EQ(slider.value(), 3);
}

TEST_F(WidgetTest, ScrollViewDragsItsContentCarriesOnWithInertiaAndSpringsBack) {
    auto& scroll = Widget<ScrollRect>("Scroll", {0, 0, 100, 100});
    // Anchored to the top edge and stretched across, with its pivot on top, the content rests at y
    // = 0, and a positive y means scrolled down. At 400 high in a 100 high view it can travel 300.
    RectTransform& content = Child(scroll.gameObject(), "Content", {0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 400});
    // Kept out of raycasts so that the press goes to the scroll view's own image.
    content.gameObject().AddComponent<Image>().SetRaycastTarget(false);
    scroll.content = &content;
    scroll.horizontal = false;
    Frame();
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

    // Drag up by 60 px over a few frames: the content follows the pointer.
    Press({50, 20});
    // Four moves, to 35, 50, 65 and 80, take the pointer 60 px up from the press at 20. Small
    // steps over several frames also give the view a speed to carry on with.
    for (float y = 35; y <= 80; y += 15)
        MoveTo({50, y});
    EXPECT_NEAR(content.anchoredPosition().y, 60, 0.01);
    Release({50, 80});
    const float released = content.anchoredPosition().y;
    EXPECT_GT(scroll.velocity().y, 100);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_GT(content.anchoredPosition().y, released + 10); // inertia carried it on
    // Long enough for the inertia to run out; the speed has to end at exactly zero and not creep
    // on.
    for (int i = 0; i < 300; ++i)
        Frame();
    EXPECT_FLOAT_EQ(scroll.velocity().y, 0);

    // Pulled past the top it springs back to the top.
    scroll.SetVerticalNormalizedPosition(1);
    Press({50, 80});
    // Dragging down from the top pulls the content past its edge, where it follows by less than
    // the pointer's 40 px.
    MoveTo({50, 60});
    MoveTo({50, 40});
    EXPECT_LT(content.anchoredPosition().y, 0);
    EXPECT_GT(content.anchoredPosition().y, -40); // elastic: less than the pointer moved
    Release({50, 40});
    // After the release the elastic pull brings the content back, so it ends near 0 although
    // nobody scrolled it there.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_NEAR(content.anchoredPosition().y, 0, 0.5);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 0.01);
}

TEST_F(WidgetTest, ScrollViewNormalisedPositionMovesTheContentAndReportsIt) {
    auto& scroll = Widget<ScrollRect>("Scroll", {0, 0, 100, 100});
    RectTransform& content = Child(scroll.gameObject(), "Content", {0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // 300 units of content in a 100 unit view leave 200 to scroll, so position 0, the bottom, puts
    // y at 200 and 0.5 puts it at 100.
    content.SetSizeDelta({0, 300});
    scroll.content = &content;
    std::vector<Vector2> reports;
    scroll.onValueChanged.AddListener([&](Vector2 v) { reports.push_back(v); });
    Frame();
    scroll.SetVerticalNormalizedPosition(0);
    // The content moves inside the setter, before a frame runs; the report is checked after the
    // frame.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 200);
    Frame();
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().y, 0, 1e-4);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 100);
}

TEST_F(WidgetTest, DropDownOpensItsListChoosesAnItemAndCloses) {
    auto& dropdown = Widget<Dropdown>("Dropdown", {10, 70, 100, 20});
    RectTransform& caption = Child(dropdown.gameObject(), "Caption", {0, 0}, {1, 1});
    // The caption is assigned before the options are added, so that adding them can fill it with
    // the first one.
    dropdown.captionText = &caption.gameObject().AddComponent<Text>();
    dropdown.itemHeight = 20;
    dropdown.AddOptions({"Live", "Replay", "Paused"});
    std::vector<int> chosen;
    dropdown.onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    EXPECT_EQ(dropdown.captionText->text(), "Live");
    Click({50, 80});
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list sits below the drop-down: items at 50..70, 30..50 and 10..30 px from the bottom.
    Click({50, 40});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.captionText->text(), "Replay");
    // Pressing outside the open list closes it without a choice.
    Click({50, 80});
    ASSERT_TRUE(dropdown.IsExpanded());
    Click({180, 10});
    EXPECT_FALSE(dropdown.IsExpanded());
    // Neither opening the list nor closing it from outside counts as a choice, so the single entry
    // is the click on the second item.
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(WidgetTest, DropDownValueKeepsItsRulesForSameEmptyAndOutOfRangeValues) {
    auto& dropdown = Widget<Dropdown>("Dropdown", {10, 70, 100, 20});
    int changes = 0;
    dropdown.onValueChanged.AddListener([&](int) { ++changes; });
    dropdown.SetValue(2); // no options: nothing
    EXPECT_EQ(dropdown.value(), 0);
    dropdown.AddOptions({"A", "B", "C"});
    dropdown.SetValue(0); // the current value: nothing
    dropdown.SetValue(7);
    // Values past the end clamp to the last index, and negative ones clamp to 0.
    EXPECT_EQ(dropdown.value(), 2);
    dropdown.SetValue(-3);
    EXPECT_EQ(dropdown.value(), 0);
    dropdown.SetOptions({{"X", nullptr}, {"Y", nullptr}});
    EXPECT_EQ(dropdown.value(), 0);
    // The two changes are 0 to 2 and 2 to 0. Setting the current value, setting one without
    // options and replacing the options while at 0 raise nothing.
    EXPECT_EQ(changes, 2);
}

TEST_F(WidgetTest, InputFieldEditsAtTheCaretSubmitsAndCancels) {
    auto& field = Widget<InputField>("Field", {10, 40, 150, 24});
    RectTransform& label = Child(field.gameObject(), "Text", {0, 0}, {1, 1});
    field.textComponent = &label.gameObject().AddComponent<Text>();
    // The limit counts characters, not bytes: the text checked below has eight characters but nine
    // bytes in UTF-8.
    field.characterLimit = 8;
    std::vector<std::string> submitted, ended;
    field.onSubmit.AddListener([&](std::string s) { submitted.push_back(s); });
    field.onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    Click({50, 50});
    ASSERT_TRUE(field.isFocused());
    Type("Lap 1");
    // The caret steps to before the 1, Backspace removes the space and leaves "Lap1", and the é
    // goes in between to give "Lapé1".
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Backspace);
    Type("é");
    EXPECT_EQ(field.text(), "Lapé1");
    // Four characters stand before the caret; the é counts as one although it takes two bytes.
    EXPECT_EQ(field.caretPosition(), 4);
    Key(KeyCode::End);
    // Five characters are there already, so 2, 3 and 4 still fit and the rest is dropped.
    Type("23456789\n"); // the limit stops it; control characters never enter
    EXPECT_EQ(field.text(), "Lapé1234");
    EXPECT_EQ(field.textComponent->text(), "Lapé1234");
    Key(KeyCode::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(submitted, std::vector<std::string>{"Lapé1234"});

    Click({50, 50});
    // Control with A selects the whole text, so the x typed next replaces it instead of being
    // added.
    Key(KeyCode::A, {KeyCode::LeftControl});
    Type("x");
    EXPECT_EQ(field.text(), "x");
    Key(KeyCode::Escape);
    // Escape goes back to the text the field had when this edit began, which is the submitted one
    // and not an empty field.
    EXPECT_EQ(field.text(), "Lapé1234");
    // An edit ends both by submitting and by cancelling, so each of the two sessions reports once.
    EXPECT_EQ(ended.size(), 2u);
}

// A widget's references to other objects read empty once those objects are gone.
TEST_F(WidgetTest, HiddenToggleWhoseGroupWasDestroyedShowsAgainWithoutItsGroup) {
    auto& group = root.AddComponent<ToggleGroup>();
    auto& toggle = Widget<Toggle>("Tab", {10, 10, 50, 30});
    toggle.SetGroup(&group);
    Frame();
    toggle.gameObject().SetActive(false); // a hidden tab leaves its group's list
    // This destroys the group component alone; the canvas root that carried it stays, and so does
    // the toggle.
    Object::DestroyImmediate(&group);
    toggle.gameObject().SetActive(true);
    EXPECT_EQ(toggle.group(), nullptr);
    toggle.SetIsOn(true);
    Click({20, 20});
    // A group that does not allow switching off would have kept its last toggle on, so going off
    // shows that the toggle now acts alone.
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(WidgetTest, ScrollViewWhoseContentAndViewportWereDestroyedCarriesOn) {
    auto& scroll = Widget<ScrollRect>("Scroll", {0, 0, 100, 100});
    RectTransform& viewport = Child(scroll.gameObject(), "Viewport", {0, 0}, {1, 1});
    RectTransform& content = Child(viewport.gameObject(), "Content", {0, 1}, {1, 1});
    content.SetSizeDelta({0, 400});
    scroll.viewport = &viewport;
    scroll.content = &content;
    Frame();
    // The content is a child of the viewport and goes with it, so both references have to read
    // empty. Destroy is followed by frames because, unlike DestroyImmediate, it is not expected to
    // act at once.
    Object::Destroy(&viewport.gameObject());
    Frame();
    Frame();
    EXPECT_FALSE(scroll.content);
    EXPECT_FALSE(scroll.viewport);
    // A full drag without content has to pass quietly.
    Press({50, 20});
    MoveTo({50, 60});
    Release({50, 60});
    scroll.SetVerticalNormalizedPosition(0.5f);
    // With no content there is nothing to scroll, so the position set above is dropped and 0 is
    // read back.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
}

namespace {

// A graphic that counts how often it is asked whether the pointer hits it.
struct CountingGraphic : Image {
    // Mutable because Raycast is const, yet has to count its calls.
    mutable int asked = 0;
    bool Raycast(Vector2 point) const override {
        ++asked;
        return Image::Raycast(point);
    }
};

// Counts hover events on its own object, so a test can tell a steady hover from a repeated exit
// and enter.
struct HoverCounter : UIBehaviour, IPointerEnterHandler, IPointerExitHandler {
    int enters = 0, exits = 0;
    void OnPointerEnter(PointerEventData&) override { ++enters; }
    void OnPointerExit(PointerEventData&) override { ++exits; }
};

} // namespace

TEST_F(WidgetTest, StillPointerIsNotCastAgainAndMissedSubtreesAreNotAsked) {
    std::vector<CountingGraphic*> left, right;
    for (auto [side, x] : {std::pair{&left, 0.0f}, std::pair{&right, 100.0f}}) {
        RectTransform& half = Child(root, "Half", {0, 0}, {0, 0});
        half.SetPivot({0, 0});
        half.SetAnchoredPosition({x, 0});
        half.SetSizeDelta({100, 100});
        for (int i = 0; i < 5; ++i) {
            RectTransform& cell = Child(half.gameObject(), "Cell", {0, 0}, {1, 0.2f});
            // Five bands of 20 px are stacked from the bottom, so the pointer at y = 50 falls in
            // band 2, which spans 40 to 60.
            cell.SetAnchors({0, 0.2f * i}, {1, 0.2f * (i + 1)});
            side->push_back(&cell.gameObject().AddComponent<CountingGraphic>());
        }
    }
    const auto asked = [](const std::vector<CountingGraphic*>& graphics) {
        int total = 0;
        for (auto* g : graphics)
            total += g->asked;
        return total;
    };
    MoveTo({50, 50});
    const int afterMove = asked(left);
    EXPECT_GT(afterMove, 0);
    EXPECT_EQ(asked(right), 0); // the right half's rect misses the point
    // Nothing moves or changes in these ten frames, so the count of hit tests has to stand still.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(asked(left), afterMove);
    Press({50, 50});
    EXPECT_GT(asked(left), afterMove); // a button change casts again
    Release({50, 50});
    // A graphic under a still pointer that goes away is noticed.
    const auto casts = events.raycastCount();
    Frame();
    EXPECT_EQ(events.raycastCount(), casts);
    // Band 2 is the one under the pointer. Hiding it costs exactly one more cast, and then nothing
    // is hit, because the halves themselves carry no graphic.
    left[2]->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(events.raycastCount(), casts + 1);
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(WidgetTest, ClickSendsNoHoverExitAndEnterToTheChainUnderThePointer) {
    root.AddComponent<Image>().SetColor(Color::black()); // the canvas takes the pointer off the button
    // The button is a child of the root, so entering the button enters the root as well; the
    // root's counter watches the chain above the widget.
    auto& hover = root.AddComponent<HoverCounter>();
    auto& button = Widget<Button>("Button", {10, 10, 50, 30});
    auto& buttonHover = button.gameObject().AddComponent<HoverCounter>();
    MoveTo({20, 20});
    EXPECT_EQ(buttonHover.enters, 1);
    EXPECT_EQ(hover.enters, 1);
    Click({20, 20});
    Click({20, 20});
    // Two full clicks without moving leave the counts as the first move set them: press and
    // release must not rebuild the hover chain.
    EXPECT_EQ(buttonHover.enters, 1);
    EXPECT_EQ(buttonHover.exits, 0);
    EXPECT_EQ(hover.exits, 0);
    MoveTo({150, 80}); // off the button, still over the canvas
    EXPECT_EQ(buttonHover.exits, 1);
    // The pointer leaves the button but the canvas image still takes it, so the root stays
    // hovered.
    EXPECT_EQ(hover.exits, 0);
}

TEST_F(WidgetTest, TurnedImageIsDrawnAndHitInItsTurnedShape) {
    auto& button = Widget<Button>("Bar", {50, 40, 100, 20}); // centre (100, 50)
    RectTransform& bar = button.rectTransform();
    bar.SetPivot({0.5f, 0.5f});
    // Without a transition the press does not tint the image, so its red can be compared right
    // after the clicks.
    button.transition = Selectable::Transition::None;
    auto& image = *button.GetComponent<Image>();
    image.SetColor(Color::red());
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // The bar reaches 50 px to each side of its centre and 10 px up and down. The first point is
    // 40 px to the right, inside it when level; the second is 35 px up, inside it after a quarter
    // turn.
    const Vector2 alongBar{140, 50}, acrossBar{100, 85};
    // At 45 degrees (120, 70) is 20 right and 20 up, on the bar's long axis, though the level bar
    // would miss it. (140, 45) is about 32 px off that axis, though the level bar would contain
    // it. So a test against the unturned rect fails on both.
    struct Case {
        float degrees;
        Vector2 hit, miss;
    } cases[] = {{0, alongBar, acrossBar}, {90, acrossBar, alongBar}, {45, {120, 70}, {140, 45}}};
    for (const auto& each : cases) {
        bar.SetLocalEulerAngles({0, 0, each.degrees});
        Frame();
        clicks = 0;
        Click(each.hit);
        EXPECT_EQ(clicks, 1) << each.degrees;
        Click(each.miss);
        // The count stays at the 1 from the hit, so the second click added nothing.
        EXPECT_EQ(clicks, 1) << each.degrees;
        // Pixels count y from the top.
        EXPECT_EQ(Pixel(static_cast<int>(each.hit.x), 100 - static_cast<int>(each.hit.y)).r, 255) << each.degrees;
        EXPECT_NE(Pixel(static_cast<int>(each.miss.x), 100 - static_cast<int>(each.miss.y)).r, 255)
            << each.degrees;
    }
}
