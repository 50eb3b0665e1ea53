/*
 * Keeps a list of child views and a selected index, and shows the view at that index. An index can
 * come from a caller, from the nav bar's event or from the bar at commit; each goes through
 * SetSelectedIndex, which clamps, raises the event and invalidates. Visibility is not touched
 * there: the next commit settles the index with the bar and then shows or hides the views. Swipes
 * take the longer way through the bar's toggle.
 */
#include "ui/navigation/ViewStack.h"

#include "engine/core/GameObject.h"
#include "ui/navigation/NavBar.h"
#include "ui/navigation/NavigationUtils.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Component::Navigation {

namespace {

int IndexOf(const NavigatorContentList& views, const NavigatorContentRef& value) {
    if (!views || !value) return -1;
    const auto found = std::find(views->begin(), views->end(), value);
    return found == views->end() ? -1 : static_cast<int>(found - views->begin());
}

} // namespace

void ViewStack::CollectComponents() {
    UIComponent::CollectComponents();
    SetViews(GetViews());
}

NavigatorContentList ViewStack::GetViews() const {
    auto views = std::make_shared<Content::NavigatorContents>();
    for (engine::GameObject* child : gameObject().children()) {
        if (!child->activeInHierarchy()) continue;
        for (engine::Component* component : child->components()) {
            auto* view = dynamic_cast<INavigatorContent*>(component);
            // A child counts only if the component is both navigator content and a UIComponent,
            // because UpdateChildren shows and hides views through the latter. One child may add
            // several views.
            if (view && dynamic_cast<UIComponent*>(component)) views->emplace_back(view);
        }
    }
    return views;
}

void ViewStack::SetViews(NavigatorContentList value) {
    Change(_views, std::move(value), OnViewsChanged);
}

NavigatorContentRef ViewStack::GetSelectedItem() const {
    const NavigatorContentList views = Views();
    // The index can be -1 after a clamp against an empty list, and SetViews leaves it as it was
    // when the list gets shorter, so both ends are checked.
    if (!views || _selectedIndex < 0 || _selectedIndex >= static_cast<int>(views->size())) return nullptr;
    return (*views)[_selectedIndex];
}

bool ViewStack::StoreSelectedIndex(int value, std::size_t count) {
    if (value == _selectedIndex) return false;
    // With three views, 7 is stored as 2. Listeners get the stored index, not the requested one.
    _selectedIndex = NavigationUtils::Clamp(value, count);
    OnSelectedIndexChanged.Invoke(_selectedIndex);
    Invalidate();
    return true;
}

void ViewStack::SetSelectedIndex(int value) {
    const NavigatorContentList views = Views();
    StoreSelectedIndex(value, views ? views->size() : 0);
}

void ViewStack::SetSelectedItem(NavigatorContentRef value) {
    // The old item has to be read before the index moves, since the event reports it.
    const NavigatorContentRef previous = GetSelectedItem();
    if (value == previous) return;
    // A view that is not in the list gives -1, which the clamp turns into 0 while the list has
    // views.
    SetSelectedIndex(IndexOf(Views(), value));
    OnSelectedItemChanged.Invoke(previous.Get());
    Invalidate();
}

NavigatorContentRef ViewStack::GetViewByLabel(const std::string& label) {
    // This lets a label be looked up before the views were first collected.
    if (!Views()) CollectComponents();
    const NavigatorContentList views = Views();
    if (!views) return nullptr;
    for (const NavigatorContentRef& view : *views)
        if (view && view->Label() == label) return view;
    return nullptr;
}

void ViewStack::GoToLabel(const std::string& label) {
    // An unknown label leaves the selection alone.
    if (NavigatorContentRef view = GetViewByLabel(label)) SetSelectedItem(view);
}

void ViewStack::DeselectAll() {
    SetSelectedIndex(-1);
}

NavBar* ViewStack::Navigator() const {
    return _navigator.Get();
}

void ViewStack::SetNavigator(NavBar& bar) {
    const bool changed = &bar != _navigator.Get();
    // Removing the listener before adding it again keeps a single registration when the same bar
    // is set twice.
    if (NavBar* current = _navigator.Get())
        current->OnSelectedIndexChanged.RemoveListener(this, &ViewStack::HandleNavBarOnSelectedIndexChanged);
    _navigator = &bar;
    bar.OnSelectedIndexChanged.AddListener(this, &ViewStack::HandleNavBarOnSelectedIndexChanged);
    if (!changed) return;
    // A bar bound after the stack began (a page binds it at its first commit) registers the swipes then.
    if (begun_) RegisterSwipeTarget(true);
    // The bar's index is taken over before OnNavigatorChanged, so its listeners find the stack
    // already in step with the bar.
    SetSelectedIndex(bar.SelectedIndex());
    OnNavigatorChanged.Invoke(bar);
    Invalidate();
}

void ViewStack::HandleNavBarOnSelectedIndexChanged(int selectedIndex) {
    SetSelectedIndex(selectedIndex);
}

void ViewStack::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

void ViewStack::UpdateUI() {
    // The navigator goes first because it can move the index that decides which child is shown.
    UpdateNavigator();
    UpdateChildren();
}

void ViewStack::UpdateNavigator() {
    NavBar* navigator = _navigator.Get();
    if (!navigator) return;
    navigator->SetViewStack(*this);
    SetSelectedIndex(navigator->SelectedIndex());
}

void ViewStack::UpdateChildren() {
    const NavigatorContentList views = Views();
    if (!views) return;
    // With no selected item every view that is a UIComponent gets hidden.
    const NavigatorContentRef selected = GetSelectedItem();
    for (const NavigatorContentRef& view : *views) {
        auto* component = view.As<UIComponent>();
        if (!component) continue;
        if (view == selected) {
            component->Show();
        } else {
            component->Hide();
        }
    }
}

void ViewStack::Begin() {
    UIComponent::Begin();
    begun_ = true;
    RegisterSwipeTarget(true);
}

void ViewStack::End() {
    UIComponent::End();
    begun_ = false;
    RegisterSwipeTarget(false);
}

void ViewStack::RegisterSwipeTarget(bool bind) {
    // Nothing happens without a bar, the swipe flag and a touch model. SetRegisterSwipe merely
    // stores the flag, so it has to be set before Begin or before the bar is bound.
    if (_navigator && _registerSwipe && TouchInputModel) TouchInputModel->SetSwipeComponent(bind ? &gameObject() : nullptr);
}

void ViewStack::HandleSwipeNavigationChangeMessage(const SwipeNavigationChangeMessage& message) {
    NavBar* navigator = _navigator.Get();
    if (!_registerSwipe || !navigator) return;
    if (message.Direction == SwipeDirection::Right) {
        // The request goes to the bar instead of the stack's own index, which would be overwritten
        // by the bar's at the next commit. At index 1, Right asks for 2 and Left for 0; no bounds
        // are applied here.
        navigator->ChangeToggle(navigator->SelectedIndex() + 1);
    } else if (message.Direction == SwipeDirection::Left) {
        navigator->ChangeToggle(navigator->SelectedIndex() - 1);
    }
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
