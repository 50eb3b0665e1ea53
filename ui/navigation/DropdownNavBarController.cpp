/*
 * Fills a drop-down with the localised labels of the entries shown in the menu and turns the
 * user's choice into a tab name and a selected index. The widget's change event leads to
 * OnDropDownValueChanged, and a selection from outside reaches the widget through ChangeToggle.
 * Each commit then copies the selected option's text into the caption. Without a widget, the
 * methods that need it do nothing to it.
 */
#include "ui/navigation/DropdownNavBarController.h"

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Text.h"
#include "ui/localisation/LocalisationController.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

void DropdownNavBarController::CreateViews(const NavigatorContentList& views) {
    engine::Dropdown* widget = dropdown.Get();
    if (!widget) return;
    // Clearing comes before the check of the list, so a null list leaves an empty drop-down rather
    // than the old options.
    DestroyViews();
    if (!views) return;
    // The context maps the library's controller under its interface: the same object.
    const auto* localisation =
        dynamic_cast<const Localisation::LocalisationController*>(LocalisationController.get());
    std::vector<std::string> texts;
    for (const NavigatorContentRef& entry : *views) {
        if (!entry || !entry->ShowInMenu()) continue;
        // Without a localisation controller of the expected type the raw label is shown.
        texts.push_back(localisation ? localisation->LocaliseString(entry->Label(), "Navigation")
                                     : entry->Label());
    }
    widget->AddOptions(texts);
}

void DropdownNavBarController::DestroyViews() {
    if (engine::Dropdown* widget = dropdown.Get()) widget->ClearOptions();
}

void DropdownNavBarController::AddListeners() {
    NavbarController::AddListeners();
    if (engine::Dropdown* widget = dropdown.Get())
        widget->onValueChanged.AddListener(this, &DropdownNavBarController::OnDropDownValueChanged);
}

// Undoes AddListeners in reverse order, with the same object and method so that the widget finds
// the listener.
void DropdownNavBarController::RemoveListeners() {
    if (engine::Dropdown* widget = dropdown.Get())
        widget->onValueChanged.RemoveListener(this, &DropdownNavBarController::OnDropDownValueChanged);
    NavbarController::RemoveListeners();
}

// The tab name is the entry's own label, not the localised text of the option. It is set before
// the index so that whatever follows from the new index sees the matching tab. An index outside
// the views, or one with a null entry, leaves the tab unchanged.
void DropdownNavBarController::OnDropDownValueChanged(int index) {
    if (_views && index >= 0 && index < static_cast<int>(_views->size()) && (*_views)[index])
        SetCurrentTab((*_views)[index]->Label());
    SetSelectedIndex(index);
}

void DropdownNavBarController::ChangeToggle(int selectedIndex) {
    if (engine::Dropdown* widget = dropdown.Get()) widget->SetValue(selectedIndex);
}

void DropdownNavBarController::CommitProperties() {
    NavbarController::CommitProperties();
    UpdateUI();
}

void DropdownNavBarController::UpdateUI() {
    engine::Dropdown* widget = dropdown.Get();
    if (!widget || !widget->captionText) return;
    const auto& options = widget->options();
    // An index such as -1, or one past the options, leaves the caption as it was.
    if (SelectedIndex() >= 0 && SelectedIndex() < static_cast<int>(options.size()))
        widget->captionText->SetText(options[SelectedIndex()].text);
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
