#include "pages/navigators/PageNavBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "pages/navigators/Spawn.h"
#include "ui/UI.h"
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

void PageNavBarButton::SetToggleSelected() {
    SecondaryNavBarButton::SetToggleSelected();
    const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
    if (auto* background = background_.Get()) background->SetColor(theme.Colour(Selected() ? "accent" : "raised"));
    if (auto* text = LocalisedText.Get()) text->SetLabelColor(theme.Colour(Selected() ? "text.primary" : "text.secondary"));
}

void RegisterPageNavBarPrototypes() {
    PrototypeRegistry::Register("Page.NavBar", [](engine::GameObject& root) {
        FillParent(root);
        Built(root).Background("surface").Row(2, Quillory::Sprigo::UI::Builder::Margins::All(4));
        root.AddComponent<engine::ToggleGroup>();
        root.AddComponent<Quillory::Sprigo::UI::Component::Navigation::ButtonedNavBarController>().ButtonPrototype =
            "Page.NavBarButton";
    });
    PrototypeRegistry::Register("Page.NavBarButton", [](engine::GameObject& root) {
        Built button(root);
        button.Flexible().HitBackground("raised");
        auto& label = button.Child("Label", Anchor::Fill, 0, {.left = 4, .right = 4})
                          .Label("", "button", engine::TextAnchor::MiddleCenter);
        // A long tab name on a narrow phone shrinks rather than breaking inside a word.
        label.SetResizeTextForBestFit(true);
        label.SetResizeTextLimits(label.fontSize() * 0.5f, label.fontSize());
        label.gameObject().AddComponent<Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText>();
        root.AddComponent<engine::Toggle>();
        root.AddComponent<PageNavBarButton>();
    });
}

} // namespace Korvane
