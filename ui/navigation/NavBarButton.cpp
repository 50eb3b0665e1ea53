/*
 * Holds the data of one button and carries its selected state to and from the toggle. A change of
 * the toggle arrives through HandleToggleOnValueChanged, while SetSelected stores a value that the
 * next commit writes to the toggle. The setters only store and invalidate.
 */
#include "ui/navigation/NavBarButton.h"

#include "engine/canvas/Toggle.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

void NavBarButton::CollectComponents() {
    UIComponent::CollectComponents();
    Toggle = GetComponent<engine::Toggle>();
}

void NavBarButton::AddListeners() {
    UIComponent::AddListeners();
    if (engine::Toggle* toggle = Toggle.Get())
        toggle->onValueChanged.AddListener(this, &NavBarButton::HandleToggleOnValueChanged);
}

void NavBarButton::RemoveListeners() {
    if (engine::Toggle* toggle = Toggle.Get())
        toggle->onValueChanged.RemoveListener(this, &NavBarButton::HandleToggleOnValueChanged);
    UIComponent::RemoveListeners();
}

void NavBarButton::HandleToggleOnValueChanged(bool isOn) {
    SetSelected(isOn);
    InvalidateProperties();
}

void NavBarButton::SetIndex(int value) {
    _index = value;
    InvalidateProperties();
}

void NavBarButton::SetView(NavigatorContentRef value) {
    _view = std::move(value);
    InvalidateProperties();
}

void NavBarButton::SetText(std::string value) {
    _text = std::move(value);
    InvalidateProperties();
}

// Raises the event even when the value is the same, so listeners can't take a call as a change.
void NavBarButton::SetSelected(bool value) {
    _selected = value;
    OnStateChanged.Invoke(value);
    InvalidateProperties();
}

// The toggle is written here and not in the setter, so of several assignments before a commit only
// the last reaches it.
void NavBarButton::CommitProperties() {
    SetToggleSelected();
    UIComponent::CommitProperties();
}

void NavBarButton::SetToggleSelected() {
    if (engine::Toggle* toggle = Toggle.Get()) toggle->SetIsOn(_selected);
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
