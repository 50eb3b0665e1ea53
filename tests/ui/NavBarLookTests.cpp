// The looks around a nav bar: the scrolling strip centring the selected button, the hover toggles'
// colours, and a menu drop-down that blocks the interface and flips its indicator while open.
#include "NavigationFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "ui/kit/SimpleToggleComponent.h"
#include "ui/localisation/display/LocalisedText.h"
#include "ui/localisation/navigation/LocalisedNavBarButton.h"
#include "ui/localisation/navigation/PrimaryNavbarButtonHoverToggle.h"
#include "ui/navigation/MenuDropdown.h"

using namespace navigationtest;
namespace Display = Quillory::Sprigo::Localisation::UI::Component::Display;
namespace LocalisedNavigation = Quillory::Sprigo::Localisation::UI::Component::Navigation;
using Korvane::Common::UI::Components::Inputs::SimpleToggleComponent;

namespace {

// Three tests build small pieces of interface by hand and check how they look after a change of
// state. The strip test binds a bar to a stack, fits a scrolling strip to the bar's controller and
// reads the scroll position after each selection. The hover test needs no bar: it wires a toggle
// to one button's images and label and compares their colours. The menu test opens and closes a
// drop-down, then reads its indicator and the blocker messages caught through the fixture's global
// pointer. Where a construction scope is used, it is closed before frames run.
class NavBarLookTest : public NavigationTest {
protected:
    // With both anchors and the pivot at the lower-left corner, the size delta is the real size
    // and positions count from the parent's corner, so the tests can reckon in plain units.
    engine::RectTransform& Box(const char* name, engine::GameObject& parent, float width) {
        engine::RectTransform& rect = engine::RectOf(engine::GameObject::Create(name, &parent));
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({width, 40});
        return rect;
    }
};

} // namespace

TEST_F(NavBarLookTest, AWiderStripCentresTheSelectedButtonAndOneThatFitsNeverScrolls) {
    engine::GameObject* stackObject = nullptr;
    {
        engine::ConstructionScope scope;
        stackObject = &engine::GameObject::Create("Stack", &Root());
        for (const char* label : {"A", "B", "C", "D"})
            Tab(*stackObject, label);
    }
    auto& stack = MakeStack<ViewStack>(*stackObject);
    NavBar& bar = MakeBar(stack);
    Frames(2);
    auto& controller = Controller(bar);
    // The strip hangs below the controller that the bar has by now. It shows 300 units of a
    // content 600 wide, so it can scroll by 300.
    engine::RectTransform& viewport = Box("Strip", controller.gameObject(), 300);
    engine::RectTransform& content = Box("Content", viewport.gameObject(), 600);
    auto& strip = viewport.gameObject().AddComponent<engine::ScrollRect>();
    strip.viewport = &viewport;
    strip.content = &content;
    strip.vertical = false;
    strip.movementType = engine::ScrollRect::MovementType::Clamped;
    controller.scrollRect = &strip;
    // The buttons stand at 0, 150, 300 and 450; the positions expected below follow from these.
    for (std::size_t i = 0; i < controller.Buttons().size(); ++i)
        controller.Buttons()[i]->Transform()->SetAnchoredPosition({150.0f * static_cast<float>(i), 0});

    // Centring puts a button's x in the middle of the 300-wide strip, so the offset is x - 150 and
    // the normalized position is that over the range of 300. Button 2 gives (300 - 150) / 300 =
    // 0.5, button 3 gives (450 - 150) / 300 = 1 and button 1 gives 0. Button 2 comes back last, so
    // the strip also has to travel to it from the left end.
    struct Case {
        float contentWidth;
        int index;
        float position;
    } cases[] = {{600, 2, 0.5f}, {600, 3, 1}, {600, 1, 0}, {600, 2, 0.5f}};
    for (const auto& c : cases) {
        content.SetSizeDelta({c.contentWidth, 40});
        controller.SetSelectedIndex(c.index);
        Frames(15); // past the 0.4 s scroll
        EXPECT_NEAR(strip.horizontalNormalizedPosition(), c.position, 0.01) << "button " << c.index;
    }
    content.SetSizeDelta({200, 40});
    Frames(2); // the strip clamps its narrower content
    // Taken after the clamp has settled, so that only movement caused by the selection can fail
    // the comparison. Index 3 is a real change, as the last case left 2 selected.
    const engine::Vector2 before = content.anchoredPosition();
    controller.SetSelectedIndex(3);
    Frames(15);
    EXPECT_EQ(content.anchoredPosition(), before) << "a strip that fits stays where it is";
}

TEST_F(NavBarLookTest, HoverColoursTheButtonAndTheSelectedButtonsIndicatorAndLeavingRestoresThem) {
    // The resting colours exit, text and icon are put on the components themselves, while the
    // toggle is given only the hover colours and the indicator's edge colour. What it restores has
    // to come from those components.
    const engine::Color32 exit(20, 23, 29, 255), hover(42, 49, 66, 255), text(242, 243, 245, 255),
        textHover(255, 255, 255, 255), edge(225, 6, 0, 255), icon(1, 2, 3, 255), iconHover(9, 9, 9, 255);
    LocalisedNavigation::PrimaryNavbarButtonHoverToggle* hoverToggle = nullptr;
    engine::Image *background = nullptr, *indicator = nullptr, *iconImage = nullptr;
    engine::Text* label = nullptr;
    LocalisedNavigation::LocalisedNavBarButton* button = nullptr;
    {
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("Button", &Root());
        engine::RectOf(object);
        background = &object.AddComponent<engine::Image>();
        background->SetColor(exit);
        button = &object.AddComponent<LocalisedNavigation::LocalisedNavBarButton>();
        engine::GameObject& labelObject = engine::GameObject::Create("Label", &object);
        engine::RectOf(labelObject);
        label = &labelObject.AddComponent<engine::Text>();
        label->SetColor(text);
        auto& localised = labelObject.AddComponent<Display::LocalisedText>();
        engine::GameObject& edgeObject = engine::GameObject::Create("Edge", &object);
        engine::RectOf(edgeObject);
        indicator = &edgeObject.AddComponent<engine::Image>();
        engine::GameObject& iconObject = engine::GameObject::Create("Icon", &object);
        engine::RectOf(iconObject);
        iconImage = &iconObject.AddComponent<engine::Image>();
        iconImage->SetColor(icon);
        hoverToggle = &object.AddComponent<LocalisedNavigation::PrimaryNavbarButtonHoverToggle>();
        // The fields are filled in while the scope is still open, so the toggle has its references
        // before a frame runs.
        hoverToggle->backgroundColorOnHover = hover;
        hoverToggle->foregroundColorOnHover = textHover;
        hoverToggle->image = background;
        hoverToggle->LocalisedText = &localised;
        hoverToggle->iconNavBarButton = button;
        hoverToggle->selectionIndicatorImage = indicator;
        hoverToggle->selectionIndicatorImageColor = edge;
        hoverToggle->navbarIcon = iconImage;
        hoverToggle->iconBackgroundColorOnHover = iconHover;
    }
    Frames(2);
    button->SetSelected(true);

    struct Step {
        bool hovered;
        // While hovered, the indicator takes the background's hover colour, and on leaving it goes
        // back to edge. The icon stays at iconHover in both rows because the button is selected;
        // it returns to its resting colour when the selection ends below.
        engine::Color32 background, text, indicator, icon;
    } steps[] = {{true, hover, textHover, hover, iconHover}, {false, exit, text, edge, iconHover}};
    for (const auto& step : steps) {
        hoverToggle->SetIsOn(step.hovered);
        EXPECT_EQ(engine::Color32(background->color()), step.background) << step.hovered;
        EXPECT_EQ(engine::Color32(label->color()), step.text) << step.hovered;
        EXPECT_EQ(engine::Color32(indicator->color()), step.indicator) << step.hovered;
        EXPECT_EQ(engine::Color32(iconImage->color()), step.icon) << "selected keeps the icon's hover colour";
    }
    button->SetSelected(false);
    EXPECT_EQ(engine::Color32(iconImage->color()), icon);
}

TEST_F(NavBarLookTest, AnOpenMenuBlocksTheInterfaceAndTurnsItsIndicatorOn) {
    // This local vector hides the fixture's member of the same name, which holds monitoring
    // records; this one collects blocking flags.
    std::vector<bool> sent;
    blocking = &sent;
    MenuDropdown* menu = nullptr;
    SimpleToggleComponent* indicator = nullptr;
    {
        engine::ConstructionScope scope;
        engine::GameObject& canvas = engine::GameObject::Create("Canvas", &Root());
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform& rect = Box("Menu", canvas, 120);
        rect.gameObject().AddComponent<engine::Image>();
        menu = &rect.gameObject().AddComponent<MenuDropdown>();
        engine::GameObject& arrow = engine::GameObject::Create("Arrow", &rect.gameObject());
        engine::RectOf(arrow);
        indicator = &arrow.AddComponent<SimpleToggleComponent>();
        // With no duration the indicator needs no time to travel, so one frame after Show its
        // value can be compared with exactly 1.
        indicator->Duration = 0;
    }
    menu->AddOptions({"Laps", "Sectors"});
    Frames(2);
    menu->Show();
    Frames(1);
    EXPECT_TRUE(menu->IsExpanded());
    EXPECT_EQ(indicator->Value(), 1);
    menu->Hide();
    Frames(1);
    EXPECT_EQ(indicator->Value(), 0);
    // One message for opening and one for closing, in that order; a repeated one would make the
    // vector longer.
    EXPECT_EQ(sent, (std::vector<bool>{true, false}));
    // The fixture's destructor leaves this pointer alone, so the test clears it before the local
    // vector goes away. Blocker messages sent after this are dropped.
    blocking = nullptr;
}
