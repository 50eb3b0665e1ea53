/*
 * Registers builders for a navigation controller and for its button, linked by the button's
 * registered name. The controller instantiates that name for each entry, so both have to be
 * registered before a bar makes its controller.
 */
#include "ui/navigation/NavBarPrototypes.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/builder/Built.h"
#include "ui/localisation/display/LocalisedText.h"
#include "ui/localisation/navigation/LocalisedNavBarButton.h"
#include "ui/look/Theme.h"
#include "ui/navigation/PrimaryNavBarController.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

namespace {

void BuildController(engine::GameObject& root) {
    Builder::Built strip(root);
    strip.Row().Flexible();
    // The group has to be on the controller's own object, where CreateViews looks for it.
    strip.Add<engine::ToggleGroup>();
    auto& controller = strip.Add<PrimaryNavBarController>();
    // The row is its own container, so the buttons are laid out as its children.
    controller.container = &root;
    controller.ButtonPrototype = NavBarPrototypes::Button;
}

void BuildButton(engine::GameObject& root) {
    Builder::Built button(root);
    button.Size(button.theme().Size("navbar.button"), 0).HitBackground("surface");
    Builder::Built label = button.Child("Label", Builder::Anchor::Fill);
    // The text starts empty; the label of an entry is only known when a button is made for it.
    label.Label("", "banner", engine::TextAnchor::MiddleCenter);
    label.Add<Localisation::UI::Component::Display::LocalisedText>().SetResourceBundle("Navigation");
    Builder::Built edge =
        button.Child("Selected", Builder::Anchor::BottomBar, "navbar.indicator").Background("accent");
    auto& toggle = button.Add<engine::Toggle>();
    // The toggle shows this bar while it is on, which marks the selected button.
    toggle.graphic = edge.object().GetComponent<engine::Image>();
    // This has to be a NavBarButton on the root, next to the toggle: MakeButton drops a copy
    // without one, and the button looks for its toggle on its own object.
    button.Add<Localisation::UI::Component::Navigation::LocalisedNavBarButton>();
}

} // namespace

void NavBarPrototypes::Register() {
    Authoring::PrototypeRegistry::Register(Controller, BuildController);
    Authoring::PrototypeRegistry::Register(Button, BuildButton);
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
