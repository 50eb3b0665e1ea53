/*
 * Opens and closes the settings popup through messages and builds the prototypes it is made of.
 * The open button asks for the popup and then for the stored settings, while the close button only
 * asks for the popup to be hidden. The host names the body as its content, and the body puts the
 * settings screen under a close button. The same screen is also registered alone, as a tab.
 */
#include "pages/settings/SettingsPopup.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/settings/SettingsTabView.h"
#include "pages/settings/SettingsPrototypes.h"
#include "ui/builder/Built.h"
#include "ui/localisation/display/LocalisedText.h"
#include "views/kit/PopupComponent.h"

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Messaging::SendUsing;

void SettingsButton::HandleOnClick() {
    SimpleButtonComponent::HandleOnClick();
    SettingsPopup::Open(Dispatcher);
}

// Two separate requests, in this order: first the popup is asked for, then the settings to fill
// it. Sending only the first would show the screen without asking for the stored record.
void SettingsPopup::Open(const Messaging::MessageDispatcher& dispatcher) {
    SendUsing(ShowSettingsScreenPopupMessage::InstanceOf(), dispatcher);
    SendUsing(ShowSettingsMessage::InstanceOf(), dispatcher);
}

// Sends no save of its own, because SettingsTabView sends one when it is destroyed with the popup.
void CloseSettingsModalButton::HandleOnClick() {
    SimpleButtonComponent::HandleOnClick();
    SendUsing(HideSettingsScreenPopupMessage::InstanceOf(), Dispatcher);
}

namespace {

using SettingsPrototypes::FillParent;
using SettingsPrototypes::RegisterOnce;

// A button labelled by a localisation key of the "Application" bundle.
template <class Component> void LocalisedButton(const Built& at, const char* key) {
    // The key doubles as the button's first text; the label made here is then looked up and given
    // the component that shows the key's translation.
    at.Button(key, {}, "raised");
    if (auto* label = at.object().GetComponentInChildren<engine::Text>())
        label->gameObject()
            .template AddComponent<Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText>()
            .SetResourceKey(key);
    at.Add<Component>();
}

void MakeBody(engine::GameObject& root) {
    FillParent(root);
    Built body(root);
    body.Background("background").Get<engine::Image>().SetRaycastTarget(true); // the page below takes no clicks
    body.Child("Screen", Anchor::Fill).Add<SettingsTabView>();
    // Over the right end of the screen's title bar.
    Built close = body.Child("Close", Anchor::TopBar, "bar").Child("Button", Anchor::RightColumn, 112,
                                                                    {.right = 8, .top = 8, .bottom = 8});
    // The button is 112 wide and keeps 8 clear of the bar's top, bottom and right edges.
    LocalisedButton<CloseSettingsModalButton>(close, "Application.Settings.Close");
}

// A square icon button, so a phone's top bar keeps its room for the tabs.
void MakeOpenButton(engine::GameObject& root) {
    FillParent(root);
    Built button(root);
    button.Background("surface").Get<engine::Image>().SetRaycastTarget(true);
    button.Add<engine::Button>();
    // The icon is inset by 12 on each side, so a button of 48 by 48 shows it at 24 by 24.
    button.Child("Icon", Anchor::Fill, 0, Quillory::Sprigo::UI::Builder::Margins::All(12)).Picture("icon/settings");
    button.Add<SettingsButton>();
}

// The screen without the body's background and close button, since a tab is not closed like a
// popup.
void MakeTab(engine::GameObject& root) {
    FillParent(root);
    root.AddComponent<SettingsTabView>();
}

void MakeHost(engine::GameObject& root) {
    FillParent(root);
    // The host holds only the body's name, so Body has to be registered under that same name.
    root.AddComponent<Korvane::Common::UI::Components::Common::PopupComponent>().bodyPrototype = SettingsPopup::Body;
}

} // namespace

void SettingsPopup::Register() {
    RegisterOnce(Body, MakeBody);
    RegisterOnce(OpenButton, MakeOpenButton);
    RegisterOnce(Host, MakeHost);
    RegisterOnce(Tab, MakeTab);
}

} // namespace Korvane
