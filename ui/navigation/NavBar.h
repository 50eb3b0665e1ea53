// The selection half of a tabbed area. Bound to a view stack it makes the stack's controller prototype
// under itself, hands it the stack's views and mirrors the controller's reports into its own index and
// tabs, which the stack and the page's navigator view model hear. It draws nothing itself.
// Main thread only.
#pragma once

#include "ui/component/UIComponent.h"
#include "ui/content/INavigatorContent.h"

#include <optional>
#include <string>

namespace Quillory::Sprigo::UI::Component::Navigation {

class NavbarController;
class ViewStack;
using Content::INavigatorContent;
using Content::NavigatorContentList;
using Content::NavigatorContentRef;

// A tab name; none for unnamed tabs (none and empty differ).
using TabName = std::optional<std::string>;

class NavBar : public UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Event<int> OnSelectedIndexChanged;
    engine::Event<const TabName&> OnCurrentTabChanged;
    engine::Event<const TabName&> OnPreviousTabChanged;
    engine::Event<const Content::NavigatorContentList&> OnViewsChanged;

    ViewStack* GetViewStack() const;
    void SetViewStack(ViewStack& stack);
    int SelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int value);
    const TabName& CurrentTab() const { return _currentTab; }
    void SetCurrentTab(const TabName& value);
    const TabName& PreviousTab() const { return _previousTab; }
    void SetPreviousTab(const TabName& value);
    NavbarController* NavbarControllerInstance() const;

    // Makes the controller of the stack's prototype and hands it the stack's views.
    void InitialiseNavbar(ViewStack& stack);
    void ChangeToggle(int selectedIndex);
    void DispatchOnViewsChanged(const Content::NavigatorContentList& views) { OnViewsChanged.Invoke(views); }

protected:
    void Start() override;
    void RemoveListeners() override;
    void HanlelOnViewIndexChanged(int index, const TabName& name);

    engine::Ref<ViewStack> _viewStack;
    int _selectedIndex = 0;
    TabName _currentTab;
    TabName _previousTab;

private:
    engine::Ref<NavbarController> navbarControllerInstance_;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
