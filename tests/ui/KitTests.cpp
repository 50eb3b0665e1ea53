// The UI kit's inputs on the test clock: the animated toggle and its parts, the sliding switch, the
// multiple-click button, the time picker, and the blocker that counts its layers.
#include "engine/canvas/Button.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/platform/WebView.h"
#include "framework/ContextTestSupport.h"
#include "ui/animations/TintableImageComponent.h"
#include "engine/tween/Animator.h"
#include "ui/kit/AnimatedToggle.h"
#include "ui/kit/AutoSliderComponent.h"
#include "ui/kit/BlockerComponent.h"
#include "ui/kit/MultipleClickButton.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleToggleComponent.h"
#include "ui/kit/SlidingToggleComponent.h"
#include "ui/kit/TimePicker.h"
#include "ui/kit/WebViewBlocker.h"
#include "ui/effects/UIFadeIn.h"
#include "ui/flashable/FlashableComponent.h"
#include "ui/look/KitLooks.h"
#include "ui/look/Theme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Korvane::Common::UI::Components;
namespace Components = Korvane::Common::UI::Components; // its Common is not the framework's
using Inputs::SimpleToggleComponent;

// Adds frame stepping and small builders to the framework fixture, which supplies the loop. Times
// below are stepped in frames of 1/30 s, so a value read in mid-animation can be off by about a
// frame.
struct KitTests : frameworktest::FrameworkTest {
    void Frame() { loop->Step(1.0 / 30); }
    // Rounds up to whole frames: 0.25 s is 7.5 frames and so takes 8. The 1e-9 slack keeps summed
    // rounding errors from adding another.
    void FramesFor(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() + 1e-9 < end)
            Frame();
    }
    engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        engine::RectOf(object);
        return object;
    }
    // A toggle with a tinted image below it, black when off and white when on.
    SimpleToggleComponent& Toggle(std::vector<float>& changes) {
        engine::GameObject& root = Object("Toggle");
        engine::GameObject& knob = Object("Knob", &root);
        knob.AddComponent<engine::Image>();
        auto& tint = knob.AddComponent<Animations::TintableImageComponent>();
        tint.OffColour = {0, 0, 0, 255};
        tint.OnColor = {255, 255, 255, 255};
        auto& toggle = root.AddComponent<SimpleToggleComponent>();
        // Keeps a reference to the caller's vector, which therefore has to live as long as the
        // toggle can raise changes.
        toggle.OnValueChanged.AddListener([&changes](float value) { changes.push_back(value); });
        Frame();
        return toggle;
    }
};

} // namespace

// The value moves over one second, so half a second gives 0.5. The listener hears the new target
// as soon as it is set, not when the movement ends.
TEST_F(KitTests, AToggleAnimatesTowardEachTargetFromWhereItStands) {
    std::vector<float> changes;
    SimpleToggleComponent& toggle = Toggle(changes);
    toggle.SetValue(1);
    EXPECT_EQ(changes, std::vector<float>{1});
    FramesFor(0.5);
    // The tolerance of 0.05 is wider than the 0.033 that one frame adds.
    EXPECT_NEAR(toggle.Value(), 0.5f, 0.05f);
    FramesFor(0.6);
    EXPECT_EQ(toggle.Value(), 1);
    EXPECT_FALSE(toggle.IsAnimating());
    // Read from the toggle's own list, which also shows that it found the image below it.
    auto* tint = toggle.Tintables.at(0).Get();
    EXPECT_EQ(tint->Value(), 1);
    EXPECT_EQ(engine::Color32(tint->Image()->color()), (engine::Color32{255, 255, 255, 255}));

    toggle.SetValue(1); // the same target: re-applied, nothing raised
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(toggle.Value(), 1);

    toggle.SetValue(0);
    // A quarter of a second on the way from 1 to 0 brings the value to about 0.75, and the next
    // target is set from there.
    FramesFor(0.25);
    toggle.SetValue(1);
    // Read before another frame passes, so a jump caused by the new target would show here.
    const float reached = toggle.Value();
    EXPECT_NEAR(reached, 0.75f, 0.05f);
    FramesFor(0.5);
    // The new movement takes the full second for the shorter way: after half of it the value is
    // 0.75 + 0.5 * 0.25 = 0.875. At the original speed it would have arrived already.
    EXPECT_NEAR(toggle.Value(), reached + 0.5f * (1 - reached), 0.05f);
    FramesFor(0.6);
    EXPECT_EQ(toggle.Value(), 1);
    // The repeated 1 is missing from the list, as only real changes of target are raised.
    EXPECT_EQ(changes, (std::vector<float>{1, 0, 1}));
}

// An inactive object gets no animation, so the value jumps to its target while the change is still
// raised. The tint is checked only once the object is active again and a frame has passed.
TEST_F(KitTests, AnInactiveToggleKeepsTheNewValueAndShowsItWhenActive) {
    std::vector<float> changes;
    SimpleToggleComponent& toggle = Toggle(changes);
    toggle.gameObject().SetActive(false);
    toggle.SetValue(1);
    EXPECT_EQ(changes, std::vector<float>{1});
    EXPECT_EQ(toggle.Value(), 1);
    toggle.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(toggle.Tintables.at(0)->Value(), 1);
}

TEST_F(KitTests, ASlidingSwitchFlipsOnClicksOnlyWhileInteractive) {
    engine::GameObject& root = Object("Switch");
    engine::GameObject& surface = Object("Surface", &root);
    surface.AddComponent<engine::Button>();
    auto& button = surface.AddComponent<Inputs::SimpleButtonComponent>();
    Object("Knob", &root).AddComponent<Inputs::AutoSliderComponent>().Duration = 0.2f;
    auto& switcher = root.AddComponent<Inputs::SlidingToggleComponent>();
    std::vector<std::string> heard;
    // Both listeners write into one list, so it records their order as well as their calls.
    switcher.OnIsOnChanged.AddListener([&](bool on) { heard.push_back(on ? "changed:on" : "changed:off"); });
    switcher.OnInteraction.AddListener([&](bool on) { heard.push_back(on ? "user:on" : "user:off"); });
    Frame();

    switcher.IsInteractive = false;
    // Nothing may be heard from this click. The exact list after the next click proves it, since
    // an entry from here would stand in front.
    button.Button()->onClick.Invoke();
    EXPECT_FALSE(switcher.IsOn());
    switcher.IsInteractive = true;
    button.Button()->onClick.Invoke();
    // A click raises the change first and the interaction second. SetIsOn from code raises the
    // change alone, which is why the list later grows by one and not by two.
    EXPECT_EQ(heard, (std::vector<std::string>{"changed:on", "user:on"}));
    switcher.SetIsOn(false);
    EXPECT_EQ(heard.back(), "changed:off");
    EXPECT_EQ(heard.size(), 3u);
    switcher.SetIsOn(true);
    // Twice the knob's duration of 0.2 s, so the knob has certainly arrived.
    FramesFor(0.4);
    EXPECT_EQ(switcher.Knob()->Value(), 1);
}

// Two clicks close together trigger once and use both up. A third click only starts a new pair, so
// three clicks give 1 and four give 2. A gap of 0.2 s counts as quick and one of 0.6 s does not.
TEST_F(KitTests, QuickClicksTriggerOnceAndSlowOnesNever) {
    struct Case {
        std::vector<double> gaps; // seconds before each click after the first
        int triggers;
    } cases[] = {{{0.2}, 1}, {{0.2, 0.2}, 1}, {{0.6}, 0}, {{0.2, 0.2, 0.2}, 2}};
    for (const Case& c : cases) {
        // A new button for each case, so no click is carried over from the one before.
        engine::GameObject& object = Object("Secret");
        auto& button = object.AddComponent<engine::Button>();
        auto& multiple = object.AddComponent<Components::Common::MultipleClickButton>();
        int triggers = 0;
        multiple.Triggered.AddListener([&] { ++triggers; });
        Frame();
        button.onClick.Invoke();
        for (double gap : c.gaps) {
            FramesFor(gap);
            button.onClick.Invoke();
        }
        EXPECT_EQ(triggers, c.triggers) << c.gaps.size();
    }
}

// Only the hour gets its options here; the minute and second lists are left for the picker to
// fill, which it must have done by the time the value is set.
TEST_F(KitTests, ATimePickerPicksTheLastOptionNotPastEachPartAndReadsTextsAsNumbers) {
    engine::GameObject& object = Object("Picker");
    auto& hour = Object("Hour", &object).AddComponent<engine::Dropdown>();
    hour.AddOptions({"0", "1", "2"});
    auto& minute = Object("Minute", &object).AddComponent<engine::Dropdown>();
    auto& second = Object("Second", &object).AddComponent<engine::Dropdown>();
    auto& picker = object.AddComponent<Components::Common::TimePicker>();
    picker.Hour = &hour;
    picker.Minute = &minute;
    picker.Second = &second;
    Frame();
    // 59 is not among the seconds on offer, so the last option that does not exceed it, 55, is
    // chosen. Hour 1 and minute 7 have exact matches.
    picker.SetValue(engine::TimeSpan(1, 7, 59));
    EXPECT_EQ(hour.options()[hour.value()].text, "1");
    EXPECT_EQ(minute.options()[minute.value()].text, "07");
    EXPECT_EQ(second.options()[second.value()].text, "55");
    // The value is read back from the chosen options, so the original 59 is gone.
    EXPECT_EQ(picker.value(), engine::TimeSpan(1, 7, 55));

    auto& typed = Object("Typed", &object).AddComponent<engine::InputField>();
    typed.SetText("seven");
    // A part can also be a text field. A text that is no number counts as 0, while the hour and
    // second keep what was picked.
    picker.Minute = &typed;
    EXPECT_EQ(picker.value(), engine::TimeSpan(1, 0, 55));
}

// Each open blocking layer adds to a count, and the page is hidden while that count is above zero.
// The blocker sits on the page it hides, so it must still hear of closing layers while its own
// object is inactive.
TEST_F(KitTests, TheWebViewShowsAgainOnlyWhenEveryBlockingLayerHasClosed) {
    auto& context = MakeContext("Application");
    engine::GameObject& page = engine::GameObject::Create("LiveBlog", &context.gameObject());
    page.AddComponent<engine::WebView>();
    auto& blocker = page.AddComponent<WebViewBlocking::WebViewBlocker>();
    Frames(1);
    // Layers are made under the same context as the page, which is where the blocking messages
    // have to reach it.
    auto layer = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& dialog = engine::GameObject::Create(name, &context.gameObject());
        dialog.AddComponent<Blocker::BlockerComponent>();
        return dialog;
    };
    engine::GameObject& dropdown = layer("DropDownList");
    engine::GameObject& dialog = layer("Dialog");
    Frames(1);
    EXPECT_FALSE(page.activeSelf());
    EXPECT_EQ(blocker.OpenLayers(), 2);
    // Destroy takes effect with the next frame, so the count is looked at only after one has
    // passed. One layer is still open, and the page must stay hidden.
    engine::Object::Destroy(dropdown);
    Frames(1);
    EXPECT_FALSE(page.activeSelf());
    engine::Object::Destroy(dialog);
    Frames(1);
    EXPECT_TRUE(page.activeSelf());
    // One message for each layer that opened; closing a layer does not log this text.
    EXPECT_EQ(CountLogged(engine::LogType::Log, "Sending blocking message"), 2);
}

TEST_F(KitTests, KitPartsTakeTheThemesDefaults) {
    // Drops any theme set earlier, so that the values below are those of the default theme.
    Quillory::Sprigo::UI::Look::Theme::SetCurrent(nullptr);
    engine::GameObject& object = Object("Control");
    object.AddComponent<engine::Image>();
    auto& toggle = object.AddComponent<SimpleToggleComponent>();
    auto& tint = object.AddComponent<Animations::TintableImageComponent>();
    auto& flash = object.AddComponent<Animations::FlashableComponent>();
    auto& show = object.AddComponent<Quillory::Sprigo::UI::Effects::UIFadeIn>();
    Quillory::Sprigo::UI::Look::ApplyKitLook(toggle);
    Quillory::Sprigo::UI::Look::ApplyKitLook(tint);
    Quillory::Sprigo::UI::Look::ApplyKitLook(flash);
    Quillory::Sprigo::UI::Look::ApplyKitLook(show);
    EXPECT_FLOAT_EQ(toggle.Duration, 0.2f);
    EXPECT_FLOAT_EQ(flash.Duration(), 0.33f);
    EXPECT_FLOAT_EQ(show.Duration, 0.25f);
    EXPECT_EQ(tint.OnColor, (engine::Color32{0xE1, 0x06, 0x00, 0xFF}));
    EXPECT_EQ(tint.OffColour, (engine::Color32{0x4F, 0x4F, 0x4F, 0xFF}));
    // Applying the looks must not log an error for a role or size that the theme lacks.
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(KitTests, AnAnimatedToggleDrivesItsAnimatorsToggleAndToggled) {
    engine::GameObject& object = Object("Switch");
    auto& animator = object.AddComponent<engine::Animator>();
    auto& toggle = object.AddComponent<Assets::Korvane::Common::UI::Components::Common::AnimatedToggle>();
    Frame();
    // Starting up with the toggle off must not fire the trigger, or the first step's check would
    // find one left over.
    EXPECT_FALSE(animator.GetBool("Toggle"));
    EXPECT_FALSE(animator.ConsumeTrigger("Toggled"));
    // Per change of the toggle: the animator's "Toggle" and whether "Toggled" fired.
    struct Step {
        bool on, toggle, toggled;
    } steps[] = {{true, true, true}, {true, true, false}, {false, false, true}};
    // Consuming the trigger also clears it, so each step sees only what its own change fired. The
    // second step sets the value it already has, and that fires nothing.
    for (const Step& step : steps) {
        toggle.SetIsOn(step.on);
        EXPECT_EQ(animator.GetBool("Toggle"), step.toggle) << step.on;
        EXPECT_EQ(animator.ConsumeTrigger("Toggled"), step.toggled) << step.on;
    }
    // Enabling again shows the state it has.
    object.SetActive(false);
    // Set while inactive and without an event, so only the enabling that follows can bring the
    // animator up to date. It sets the state but fires no trigger, since nothing was toggled.
    toggle.SetIsOnWithoutNotify(true);
    object.SetActive(true);
    EXPECT_TRUE(animator.GetBool("Toggle"));
    EXPECT_FALSE(animator.ConsumeTrigger("Toggled"));
}
