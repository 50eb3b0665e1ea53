/*
 * Turns a list of navigator entries into toggle buttons and keeps the selected toggle, index and
 * tab name in step. CreateViews sends each entry shown in the menu through MakeButton, which fills
 * in a copy of the button prototype and listens to its toggle. A toggle that goes on runs through
 * HandleToggleChanged to SetSelectedIndex, which marks the button, scrolls the strip and raises
 * OnViewIndexChanged. ChangeToggle is the way in for a selection made elsewhere and only marks the
 * matching button.
 */
#include "ui/navigation/ButtonedNavBarController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/navigation/NavBarButton.h"
#include "ui/navigation/NavigationUtils.h"

#include <algorithm>
#include <exception>

namespace Quillory::Sprigo::UI::Component::Navigation {

// Adds to the buttons already held and clears none, so a caller that replaces the views has to run
// DestroyViews first. The toggle group is looked up before the loop because MakeButton assigns it
// to each toggle. The index passed on counts hidden entries too: of three views with the second
// hidden, the buttons carry 0 and 2.
void ButtonedNavBarController::CreateViews(const Content::NavigatorContentList& views) {
    toggleGroup = GetComponent<engine::ToggleGroup>();
    if (ButtonPrototype.empty() || !views) return;
    for (std::size_t i = 0; i < views->size(); ++i) {
        const NavigatorContentRef& entry = (*views)[i];
        if (!entry || !entry->ShowInMenu()) continue;
        if (NavBarButton* button = MakeButton(static_cast<int>(i), entry)) buttons.emplace_back(button);
    }
}

// Gives null, and so no button in the row, when the prototype can't be instantiated or its root
// has no NavBarButton.
NavBarButton* ButtonedNavBarController::MakeButton(int index, const NavigatorContentRef& entry) {
    engine::GameObject* parent = container ? container.Get() : &gameObject();
    engine::GameObject* copy = Authoring::PrototypeRegistry::Instantiate(ButtonPrototype, parent);
    auto* button = copy ? copy->GetComponent<NavBarButton>() : nullptr;
    if (!button) return nullptr;
    const TabName name = entry->MenuTabName();
    button->SetIndex(index);
    button->SetView(entry);
    button->SetText(entry->Label());
    // A named entry starts selected when its name equals the current tab, whatever its index; an
    // unnamed one has only its index to compare.
    if (name) {
        button->tabName = name;
        button->SetSelected(name == CurrentTab());
    } else {
        button->SetSelected(index == SelectedIndex());
        button->tabName = std::nullopt;
    }
    button->SetIcon(entry->Icon());
    if (engine::Toggle* toggle = button->Toggle.Get()) {
        toggle->SetGroup(toggleGroup.Get());
        // The listener can be called after the button is destroyed, so it holds a Ref and checks
        // it instead of keeping the plain pointer.
        engine::Ref<NavBarButton> held(button);
        toggle->onValueChanged.AddListener([this, held](bool) {
            if (NavBarButton* each = held.Get()) HandleToggleChanged(*each);
        });
    }
    InitTransform(*button, entry);
    return button;
}

// Resets position, rotation and scale after the parent is set, so that no offset from the
// prototype or an earlier parent stays on the button.
void ButtonedNavBarController::InitTransform(NavBarButton& instance, const NavigatorContentRef&) {
    engine::GameObject* parent = container ? container.Get() : &gameObject();
    instance.gameObject().SetParent(parent);
    if (engine::RectTransform* rect = instance.Transform()) {
        rect->SetLocalPosition({});
        rect->SetLocalEulerAngles({});
        rect->SetLocalScale({1, 1, 1});
    }
}

void ButtonedNavBarController::DestroyViews() {
    for (const engine::Ref<NavBarButton>& each : buttons)
        if (NavBarButton* button = each.Get()) button->Close();
    buttons.clear();
}

// Moving the selection changes two toggles; the button that went off leaves at the first check.
// The tab is set before the index because SetSelectedIndex sends CurrentTab() along with its
// event, and listeners would otherwise get the new index with the old tab.
void ButtonedNavBarController::HandleToggleChanged(NavBarButton& button) {
    if (!button.Selected()) return;
    SetCurrentTab(button.tabName);
    SetSelectedIndex(button.Index());
}

// The check for an unchanged index also ends the loop in which a button marked here reports its
// toggle and comes back with the same index. The base gets the index before UpdateScrollPosition,
// which reads it through SelectedIndex().
void ButtonedNavBarController::SetSelectedIndex(int value) {
    if (value == SelectedIndex()) return;
    NavbarController::SetSelectedIndex(NavigationUtils::Clamp(value, buttons));
    UpdateButtons(value);
    if (scrollRect) UpdateScrollPosition();
    OnViewIndexChanged.Invoke(value, CurrentTab());
}

// Only switches a button on; switching the former one off is left to the toggle group they share.
void ButtonedNavBarController::UpdateButtons(int value) {
    if (buttons.empty()) return;
    if (NavBarButton* button = buttons[NavigationUtils::Clamp(value, buttons)].Get())
        button->SetSelected(true);
}

// Searches by the view index stored in the button, not by position in the row. With buttons for
// views 0 and 2, a 2 finds the second button; a 1 finds none and leaves the selection as it is.
void ButtonedNavBarController::ChangeToggle(int selectedIndex) {
    const auto found =
        std::find_if(buttons.begin(), buttons.end(), [&](const engine::Ref<NavBarButton>& each) {
            return each && each->Index() == selectedIndex;
        });
    if (found != buttons.end()) (*found)->SetSelected(true);
}

// Exceptions are logged and go no further, so a failed scroll doesn't keep SetSelectedIndex from
// raising its event.
void ButtonedNavBarController::UpdateScrollPosition() {
    try {
        engine::ScrollRect* strip = scrollRect.Get();
        if (!strip || buttons.empty()) return;
        NavBarButton* selected = buttons[NavigationUtils::Clamp(SelectedIndex(), buttons)].Get();
        engine::RectTransform* viewport =
            strip->viewport ? strip->viewport.Get() : &engine::RectOf(strip->gameObject());
        engine::RectTransform* content = strip->content.Get();
        if (!selected || !selected->Transform() || !content) return;
        const float x = selected->Transform()->anchoredPosition().x;
        const float w = viewport->rect().width;
        const float W = content->rect().width;
        // Content that fits needs no scrolling, and leaving here keeps the divisor below above
        // zero.
        if (w >= W) return;
        // Puts the button's x in the middle of the viewport, as a fraction of the scrollable
        // width. With w 400 and W 1000, x 500 gives 300 / 600 = 0.5; x 100 gives a negative value,
        // held at 0, and x 950 gives 1.25, held at 1.
        const float target = std::clamp((x - w / 2) / (W - w), 0.0f, 1.0f);
        // The tween's functions use this plain pointer on later frames, which is why the tween is
        // linked to the strip.
        engine::ScrollRect* held = strip;
        engine::Tween::To<float>([held] { return held->horizontalNormalizedPosition(); },
                                 [held](float value) { held->SetHorizontalNormalizedPosition(value); },
                                 target, ScrollSeconds)
            ->SetLink(*strip);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] UpdateScrollPosition() Error={1}", ToString(), e.what());
    }
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
