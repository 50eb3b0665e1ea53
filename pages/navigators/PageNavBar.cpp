/*
 * Registers two kinds of tab bar and their buttons as prototypes, to be made later by name. Both
 * bars pair a toggle group with a controller that is given the name of its button prototype, and
 * both buttons come from TabButton. The plain bar lays its buttons out directly in a row, while
 * the scrolling one puts them in an inner strip that can outgrow the bar. PageNavBarButton then
 * colours each button by whether it is selected.
 */
#include "pages/navigators/PageNavBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "pages/footer/header/ScrollViewComponent.h"
#include "pages/navigators/Spawn.h"
#include "ui/UI.h"
#include "ui/kit/StretchContentFitter.h"
#include "ui/localisation/display/LocalisedText.h"
#include "ui/navigation/ButtonedNavBarController.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void PageNavBarButton::CollectComponents() {
    SecondaryNavBarButton::CollectComponents();
    background_ = GetComponent<engine::Image>();
}

// The base class handles the selection first; the colours are then read from the current theme, so
// they follow a theme in force at the next change. A missing background or label is skipped.
void PageNavBarButton::SetToggleSelected() {
    SecondaryNavBarButton::SetToggleSelected();
    const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
    if (auto* background = background_.Get()) background->SetColor(theme.Colour(Selected() ? "accent" : "raised"));
    if (auto* text = LocalisedText.Get()) text->SetLabelColor(theme.Colour(Selected() ? "text.primary" : "text.secondary"));
}

namespace {

using Quillory::Sprigo::UI::Builder::Margins;
using Quillory::Sprigo::UI::Component::Navigation::ButtonedNavBarController;

void TabButton(engine::GameObject& root) {
    Built button(root);
    button.Flexible().HitBackground("raised");
    auto& label = button.Child("Label", Anchor::Fill, 0, {.left = 4, .right = 4})
                      .Label("", "button", engine::TextAnchor::MiddleCenter);
    // A long tab name on a narrow phone shrinks rather than breaking inside a word.
    label.SetResizeTextForBestFit(true);
    // The upper limit is the normal size, so a short name is not enlarged; a label of size 20 can
    // shrink to 10.
    label.SetResizeTextLimits(label.fontSize() * 0.5f, label.fontSize());
    label.gameObject().AddComponent<Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText>();
    root.AddComponent<engine::Toggle>();
    root.AddComponent<PageNavBarButton>();
}

// Tabs as wide as their bar allows, never narrower than "navbar.tab": a bar too short for all of them
// scrolls sideways, and glides to the selected tab when it starts.
void ScrollingTabBar(engine::GameObject& root) {
    FillParent(root);
    Built strip(root);
    strip.Background("surface").Add<engine::RectMask2D>();
    Built content = strip.Child("Tabs", Anchor::LeftColumn);
    content.Row(2, Margins::All(4));
    // The inner strip takes the width its buttons prefer, so it can become wider than the bar,
    // which is what gives the scroll view a distance to travel.
    content.Add<Common::UI::Components::Common::StretchContentFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = strip.Add<engine::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // The bar itself is the viewport and also carries the mask, so tabs scrolled past its edges
    // are clipped.
    scroll.viewport = &strip.rect();
    scroll.content = &content.rect();
    strip.Add<engine::ToggleGroup>();
    auto& controller = strip.Add<ButtonedNavBarController>();
    controller.ButtonPrototype = "Page.ScrollingNavBarButton";
    // Buttons go into the inner strip; placed in the bar itself they would not move with the
    // scrolled content.
    controller.container = &content.object();
    strip.Add<Header::ScrollViewComponent>();
}

} // namespace

// Bars refer to their buttons by name, so the names here must match those given to
// ButtonPrototype, and both must be registered before a bar creates its buttons.
void RegisterPageNavBarPrototypes() {
    PrototypeRegistry::Register("Page.NavBar", [](engine::GameObject& root) {
        FillParent(root);
        Built(root).Background("surface").Row(2, Quillory::Sprigo::UI::Builder::Margins::All(4));
        root.AddComponent<engine::ToggleGroup>();
        root.AddComponent<ButtonedNavBarController>().ButtonPrototype = "Page.NavBarButton";
    });
    PrototypeRegistry::Register("Page.NavBarButton", TabButton);
    PrototypeRegistry::Register("Page.ScrollingNavBar", ScrollingTabBar);
    PrototypeRegistry::Register("Page.ScrollingNavBarButton", [](engine::GameObject& root) {
        TabButton(root);
        Built(root).Size(Built(root).theme().Size("navbar.tab"), 0);
    });
}

} // namespace Korvane
