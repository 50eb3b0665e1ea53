// Shows one of the views placed under it and hides the others; the content half of a tabbed area whose
// selection half is a nav bar. The two are kept in step: the nav bar's index wins at every commit, and
// a change on either side reaches the other. With swipes registered, horizontal swipes move the nav
// bar's toggle. Main thread only.
#pragma once

#include "ui/component/UIComponent.h"
#include "ui/content/INavigatorContent.h"
#include "ui/navigation/SwipeNavigationChangeMessage.h"

#include <memory>
#include <string>

namespace Quillory::Sprigo::UI::Component::Navigation {

class NavBar;
using Content::INavigatorContent;
using Content::NavigatorContentList;
using Content::NavigatorContentRef;

class ViewStack : public UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(TouchInputModel),
                      VELLOCH_HANDLERS(HandleSwipeNavigationChangeMessage))

public:
    // The registered prototype of the controller the bound nav bar makes (its root carries a
    // NavbarController).
    std::string NavbarController;
    std::shared_ptr<ISwipeComponentModel> TouchInputModel;

    engine::Event<const NavigatorContentList&> OnViewsChanged;
    engine::Event<NavBar&> OnNavigatorChanged;
    engine::Event<int> OnSelectedIndexChanged;
    // The argument is the item selected before the change (a dynamic stack's crossfade: the new view).
    engine::Event<INavigatorContent*> OnSelectedItemChanged;

    int SelectedIndex() const { return _selectedIndex; }
    virtual NavigatorContentList Views() const { return _views; }
    virtual void SetViews(NavigatorContentList value);
    virtual NavigatorContentRef GetSelectedItem() const;
    virtual void SetSelectedItem(NavigatorContentRef value);
    virtual void SetSelectedIndex(int value);
    NavBar* Navigator() const;
    void SetNavigator(NavBar& bar);
    bool RegisterSwipe() const { return _registerSwipe; }
    void SetRegisterSwipe(bool value) { _registerSwipe = value; }

    // The active direct children that are navigator contents, in hierarchy order.
    virtual NavigatorContentList GetViews() const;
    // The first view of that label (exact), or none.
    virtual NavigatorContentRef GetViewByLabel(const std::string& label);
    void GoToLabel(const std::string& label);
    // Selects -1, which the clamp makes the first view.
    void DeselectAll();
    // The commit without the base step.
    void UpdateUI();

    void Begin() override;
    void End() override;

protected:
    void CollectComponents() override;
    void CommitProperties() override;
    virtual void UpdateChildren();
    virtual void HandleNavBarOnSelectedIndexChanged(int selectedIndex);
    void HandleSwipeNavigationChangeMessage(const SwipeNavigationChangeMessage& message);
    void UpdateNavigator();
    void RegisterSwipeTarget(bool bind);
    // Stores the clamped index, raises and invalidates; false when the value was the stored one.
    bool StoreSelectedIndex(int value, std::size_t count);

    int _selectedIndex = 0;
    NavigatorContentList _views;
    engine::Ref<NavBar> _navigator;
    bool _registerSwipe = false;
    bool begun_ = false;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
