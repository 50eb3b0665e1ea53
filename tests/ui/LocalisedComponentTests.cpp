// Localised texts: blank from enabling to the end of that frame (an overlay text at once), the current
// locale's text after it, upper-casing, styles, a locale change; and the localised nav-bar buttons: the
// label shows the button's key, bold while selected, and an icon button's label and sprite.
#include "NavigationFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "ui/kit/SimpleToggleComponent.h"
#include "ui/localisation/display/LocalisedRichText.h"
#include "ui/localisation/display/LocalisedText.h"
#include "ui/localisation/display/OverlayLocalisedText.h"
#include "ui/localisation/navigation/IconNavBarButton.h"
#include "ui/localisation/navigation/LocalisedNavBarButton.h"

using namespace navigationtest;
using namespace Quillory::Sprigo::Localisation;
namespace Display = Quillory::Sprigo::Localisation::UI::Component::Display;
namespace LocalisedNavigation = Quillory::Sprigo::Localisation::UI::Component::Navigation;

namespace {

// Offers the tests one bundle with the same two keys in English and German. Text() builds a
// component on it and Shown() reads what the label displays, while the frames and the model come
// from the base fixture.
class LocalisedComponentTest : public NavigationTest {
protected:
    LocalisedComponentTest() {
        UseBundle("Components",
                  {{LocaleCode::en, {{"Components.Footer.Lap", "Lap"}, {"Tab.Laps", "Laps"}}},
                   {LocaleCode::de, {{"Components.Footer.Lap", "Runde"}, {"Tab.Laps", "Runden"}}}});
    }

    // A localised text of that kind on a new object with a label, enabled now (between frames).
    template <class T> T& Text(const std::string& key, bool upperCase = false) {
        // While this scope lives the new component does not wake. The bundle, the key and the
        // casing are therefore all in place when it is enabled, which happens as the scope ends on
        // return.
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("Label", &Root());
        engine::RectOf(object);
        object.AddComponent<engine::Text>();
        T& text = object.AddComponent<T>();
        text.SetResourceBundle("Components");
        text.SetResourceKey(key);
        // defaultUpperCase is set just for types derived from LocalisedText. For another kind,
        // such as LocalisedRichText, the upperCase argument has no effect and the branch is not
        // compiled.
        if constexpr (std::is_base_of_v<Display::LocalisedText, T>) text.defaultUpperCase = upperCase;
        return text;
    }
    // Reads the engine's Text next to the localised component, so the tests judge what is really
    // displayed and not the component's own state.
    static std::string Shown(Display::LocalisedContent& content) {
        return content.gameObject().GetComponent<engine::Text>()->text();
    }
};

} // namespace

// Each row is read twice, once right after enabling and once after a frame. The overlay text
// already shows "Lap" in the first reading, but its upper-casing arrives only with the second, as
// "LAP". An unknown key stays blank and its key is not shown.
TEST_F(LocalisedComponentTest, ATextIsBlankUntilTheEndOfTheFrameItWasEnabledInThenLocalised) {
    struct Row {
        const char* kind;
        std::function<Display::LocalisedContent&()> make;
        std::string withinTheFrame, afterIt;
    };
    const std::string key = "Components.Footer.Lap";
    // The rows hold functions and not finished components, so every text is enabled in its own
    // turn of the loop and the first reading falls in the same frame.
    Row rows[] = {
        {"text", [&]() -> Display::LocalisedContent& { return Text<Display::LocalisedText>(key); }, "",
         "Lap"},
        {"upper", [&]() -> Display::LocalisedContent& { return Text<Display::LocalisedText>(key, true); }, "",
         "LAP"},
        {"overlay",
         [&]() -> Display::LocalisedContent& { return Text<Display::OverlayLocalisedText>(key, true); },
         "Lap", "LAP"},
        {"rich", [&]() -> Display::LocalisedContent& { return Text<Display::LocalisedRichText>(key); }, "",
         "Lap"},
        {"unknown key", [&]() -> Display::LocalisedContent& { return Text<Display::LocalisedText>("Nope"); },
         "", ""},
    };
    for (auto& row : rows) {
        Display::LocalisedContent& text = row.make();
        EXPECT_EQ(Shown(text), row.withinTheFrame) << row.kind;
        Frames(1);
        EXPECT_EQ(Shown(text), row.afterIt) << row.kind;
    }
}

TEST_F(LocalisedComponentTest, ALocaleChangeReachesEnabledTextsAtTheEndOfTheFrameAndDisabledOnesWhenEnabled) {
    auto& enabled = Text<Display::LocalisedText>("Components.Footer.Lap");
    auto& disabled = Text<Display::LocalisedText>("Tab.Laps");
    Frames(1);
    // Disabling clears the label at once, so an old text cannot flash up when the object is shown
    // again.
    disabled.gameObject().SetActive(false);
    EXPECT_EQ(Shown(disabled), "") << "blank while disabled";

    // One text is enabled during the switch and the other is not. The enabled one keeps "Lap"
    // until the frame ends. The disabled one misses the change, and must pick up the German
    // "Runden" from the model when it is enabled later.
    model->SetCurrent(LocaleCode::de);
    EXPECT_EQ(Shown(enabled), "Lap");
    Frames(1);
    EXPECT_EQ(Shown(enabled), "Runde");
    disabled.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Shown(disabled), "Runden");
}

// A component is valid while its label matches its key. Setting the same key again leaves it valid
// and saves the work, whereas a different key marks it invalid at once and the next frame brings
// the new text.
TEST_F(LocalisedComponentTest, OnlyANewKeySchedulesAValidation) {
    auto& text = Text<Display::LocalisedText>("Tab.Laps");
    Frames(1);
    text.SetResourceKey("Tab.Laps");
    EXPECT_TRUE(text.IsValid());
    text.SetResourceKey("Components.Footer.Lap");
    EXPECT_FALSE(text.IsValid());
    Frames(1);
    EXPECT_EQ(Shown(text), "Lap");
}

// No frame is stepped between setting a style and reading it, so styles apply immediately. Style 4
// comes right after 3 on the same label, so Normal there is a real reset and not a leftover.
TEST_F(LocalisedComponentTest, StylesOutsideBoldAndItalicAreNormal) {
    auto& rich = Text<Display::LocalisedRichText>("Tab.Laps");
    auto label = [&] { return rich.gameObject().GetComponent<engine::Text>()->fontStyle(); };
    struct Case {
        int style;
        engine::FontStyle expected;
    } cases[] = {{1, engine::FontStyle::Bold},          {2, engine::FontStyle::Italic},
                 {3, engine::FontStyle::BoldAndItalic}, {4, engine::FontStyle::Normal},
                 {-1, engine::FontStyle::Normal},       {0, engine::FontStyle::Normal}};
    for (const auto& c : cases) {
        rich.SetLabelStyle(c.style);
        EXPECT_EQ(label(), c.expected) << c.style;
    }
    // Byte channels become fractions of 255: 255 turns into 1 and 0 stays 0, hence the exact red.
    rich.SetLabelColor(engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(rich.gameObject().GetComponent<engine::Text>()->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(LocalisedComponentTest, TheSelectedLocalisedButtonIsBoldAndShowsItsKeysText) {
    // The scope is held by pointer so that it can be ended in the middle of the test, once the
    // stack, its tabs and the bar are wired together.
    auto scope = std::make_unique<engine::ConstructionScope>();
    engine::GameObject& stackObject = engine::GameObject::Create("Stack", &Root());
    Tab(stackObject, "Tab.Laps");
    Tab(stackObject, "Components.Footer.Lap");
    auto& stack = MakeStack<ViewStack>(stackObject);
    // The button is registered as a building function under a name. The bar's controller is
    // registered with that name and the stack names the controller, so both registrations have to
    // come before the scope ends and the objects wake.
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register(
        "Test.LocalisedButton", [](engine::GameObject& button) {
            engine::RectOf(button);
            button.AddComponent<engine::Toggle>();
            button.AddComponent<LocalisedNavigation::LocalisedNavBarButton>();
            engine::GameObject& label = engine::GameObject::Create("Label", &button);
            engine::RectOf(label);
            label.AddComponent<engine::Text>();
            label.AddComponent<Display::LocalisedText>().SetResourceBundle("Components");
        });
    RegisterController("Test.LocalisedTabs", "Test.LocalisedButton");
    stack.NavbarController = "Test.LocalisedTabs";
    NavBar& bar = MakeBar(stack);
    scope.reset();
    Frames(3);
    // Collects text and style of every button in the controller's order, so one comparison covers
    // the selected button and the other one together.
    auto labels = [&] {
        std::vector<std::pair<std::string, engine::FontStyle>> shown;
        for (const auto& button : Controller(bar).Buttons()) {
            auto* text = button->gameObject().GetComponentInChildren<engine::Text>();
            shown.emplace_back(text->text(), text->fontStyle());
        }
        return shown;
    };
    using Shown = std::vector<std::pair<std::string, engine::FontStyle>>;
    // Shown is the local alias here and hides the fixture's function of that name. The first tab
    // is selected from the start, without a call to SetSelectedIndex.
    EXPECT_EQ(labels(), (Shown{{"Laps", engine::FontStyle::Bold}, {"Lap", engine::FontStyle::Normal}}));
    // Selecting the second tab has to do two things: make its label bold and take the bold off the
    // first.
    bar.SetSelectedIndex(1);
    Frames(2);
    EXPECT_EQ(labels(), (Shown{{"Laps", engine::FontStyle::Normal}, {"Lap", engine::FontStyle::Bold}}));
    // The registry is static and outlives this fixture, so both names are removed again. The
    // checks above are all EXPECT, so a failed one does not skip this step.
    for (const char* name : {"Test.LocalisedButton", "Test.LocalisedTabs"})
        Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister(name);
}

TEST_F(LocalisedComponentTest, AnIconButtonHidesItsLabelAndKeepsItsSpriteForNone) {
    auto scope = std::make_unique<engine::ConstructionScope>();
    engine::GameObject& object = engine::GameObject::Create("Icon", &Root());
    engine::RectOf(object);
    auto& image = object.AddComponent<engine::Image>();
    engine::GameObject& labelObject = engine::GameObject::Create("Label", &object);
    engine::RectOf(labelObject);
    labelObject.AddComponent<engine::Text>();
    labelObject.AddComponent<Display::LocalisedText>();
    auto& toggle = object.AddComponent<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent>();
    // With no duration the toggle has no animation to wait for, and its value can be checked after
    // a few frames.
    toggle.Duration = 0;
    auto& button = object.AddComponent<LocalisedNavigation::IconNavBarButton>();
    // The image and the toggle are linked by hand before the scope ends, so the button has them
    // when it wakes.
    button.Icon = &image;
    button.SimpleToggle = &toggle;
    scope.reset();
    Frames(1);
    auto sprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 24, 24));
    button.SetSprite(sprite);
    // Passing null leaves the sprite set just before in place, so the image does not go empty.
    button.SetSprite(nullptr);
    // Hiding the label switches its whole object off, which the check of activeSelf below relies
    // on.
    button.SetShowLabel(false);
    Frames(1);
    EXPECT_EQ(image.sprite(), sprite);
    EXPECT_FALSE(labelObject.activeSelf());
    EXPECT_EQ(toggle.Value(), 0);
    button.SetSelected(true);
    Frames(2);
    EXPECT_EQ(toggle.Value(), 1) << "the animated toggle mirrors the selection";
}

// A bundle name set before the component wakes must still be counted, and counted once: a
// registration both on setting and on waking would give 2. The empty list of error lines shows
// that setting it so early is no error either.
TEST_F(LocalisedComponentTest, ABundleSetWhileBuildingIsRegisteredOnceBegunWithoutErrors) {
    auto& text = Text<Display::LocalisedText>("Components.Footer.Lap"); // the bundle is set before it wakes
    Frames(1);
    EXPECT_EQ(model->ResourceBundleRegistrations().at("Components"), 1);
    EXPECT_EQ(Shown(text), "Lap");
    EXPECT_EQ(Lines(engine::LogType::Error), std::vector<std::string>{});
}
