/*
 * Hooks into the opening and closing of the base drop-down's list to keep an indicator in step.
 */
#include "ui/navigation/MenuDropdown.h"

#include "ui/kit/SimpleToggleComponent.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

using Korvane::Common::UI::Components::Inputs::SimpleToggleComponent;

void MenuDropdown::Start() {
    BlockingDropDown::Start();
    // Looked up once, after the base has started; a menu without such a child works without an
    // indicator.
    toggle = GetComponentInChildren<SimpleToggleComponent>();
}

engine::GameObject& MenuDropdown::CreateDropdownList(engine::Canvas& rootCanvas, engine::GameObject*& content) {
    if (SimpleToggleComponent* indicator = toggle.Get()) indicator->SetValue(1);
    return BlockingDropDown::CreateDropdownList(rootCanvas, content);
}

// The indicator changes only after the base has removed the list.
void MenuDropdown::DestroyDropdownList(engine::GameObject& list) {
    BlockingDropDown::DestroyDropdownList(list);
    if (SimpleToggleComponent* indicator = toggle.Get()) indicator->SetValue(0);
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
