/*
 * Ties a view stack to a navigation controller made from the stack's prototype, and keeps the
 * selected index and tab names for both. The stack comes in through SetViewStack or is found at
 * Start, and InitialiseNavbar makes the controller and listens to it. The controller's reports
 * update this state and raise its events, while an index set from outside is passed down through
 * ChangeToggle.
 */
#include "ui/navigation/NavBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/navigation/NavbarController.h"
#include "ui/navigation/ViewStack.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

void NavBar::Start() {
    UIComponent::Start();
    // A stack bound before the start has made its controller already.
    if (ViewStack* stack = _viewStack.Get(); stack && !navbarControllerInstance_) {
        InitialiseNavbar(*stack);
        stack->SetNavigator(*this);
    }
}

void NavBar::RemoveListeners() {
    UIComponent::RemoveListeners();
    if (NavbarController* instance = navbarControllerInstance_.Get())
        instance->OnViewIndexChanged.RemoveListener(this, &NavBar::HanlelOnViewIndexChanged);
}

ViewStack* NavBar::GetViewStack() const {
    return _viewStack.Get();
}

NavbarController* NavBar::NavbarControllerInstance() const {
    return navbarControllerInstance_.Get();
}

void NavBar::SetViewStack(ViewStack& stack) {
    if (&stack == _viewStack.Get()) return;
    _viewStack = &stack;
    stack.SetNavigator(*this);
    InitialiseNavbar(stack);
}

// A stack without a controller prototype, or one that can't be instantiated, leaves the earlier
// controller in place.
void NavBar::InitialiseNavbar(ViewStack& stack) {
    if (stack.NavbarController.empty()) return;
    NavbarController* instance =
        NavbarController::InstantiateController(stack.NavbarController, gameObject());
    if (!instance) return;
    // One controller a bar: the one of an earlier stack would keep its buttons and report twice.
    if (NavbarController* previous = navbarControllerInstance_.Get()) {
        previous->OnViewIndexChanged.RemoveListener(this, &NavBar::HanlelOnViewIndexChanged);
        engine::Object::Destroy(previous->gameObject());
    }
    navbarControllerInstance_ = instance;
    // Listening starts before the views are handed over, so a selection reported while they are
    // set isn't lost. ChangeToggle comes last because it needs the buttons or options made from
    // those views.
    instance->OnViewIndexChanged.AddListener(this, &NavBar::HanlelOnViewIndexChanged);
    instance->SetViews(stack.Views());
    ChangeToggle(_selectedIndex);
}

// The early return breaks the circle: a controller's report sets the index, which calls the
// controller's ChangeToggle, which may report the same index again.
void NavBar::SetSelectedIndex(int value) {
    if (!Change(_selectedIndex, value)) return;
    Invalidate();
    ChangeToggle(value);
    OnSelectedIndexChanged.Invoke(_selectedIndex);
}

void NavBar::SetCurrentTab(const TabName& value) {
    Change(_currentTab, value, OnCurrentTabChanged);
}

void NavBar::SetPreviousTab(const TabName& value) {
    Change(_previousTab, value, OnPreviousTabChanged);
}

void NavBar::ChangeToggle(int selectedIndex) {
    if (NavbarController* instance = navbarControllerInstance_.Get()) instance->ChangeToggle(selectedIndex);
}

// A report of 2 with "Tasks" sets the index to 2, the previous tab to "None" and the current tab
// to "Tasks". Without a name, the previous tab stays and the current one becomes none.
void NavBar::HanlelOnViewIndexChanged(int index, const TabName& name) {
    SetSelectedIndex(index);
    if (name && !name->empty()) SetPreviousTab(std::string("None"));
    SetCurrentTab(name);
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
