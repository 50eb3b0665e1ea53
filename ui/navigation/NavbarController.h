// The visible part of a nav bar: offers the views of its stack (as buttons, options, ...) and reports
// the user's choice through OnViewIndexChanged. Every change of its index schedules a "Tab_Change"
// monitoring record, sent six frames later with the game and real time that passed. Made by a nav bar
// from the stack's controller prototype, under the nav bar. Main thread only.
#pragma once

#include "framework/components/LocalisedBehaviour.h"
#include "ui/content/INavigatorContent.h"
#include "ui/navigation/NavBar.h"

#include <string>

namespace Quillory::Sprigo::UI::Component::Navigation {

class NavbarController : public Common::Localisation::LocalisedBehaviour {
    VELLOCH_CONFIGURE(LocalisedBehaviour)

public:
    // Frames between a change of the index and its timing record.
    static constexpr int TabChangeFrames = 6;

    engine::Event<int, const TabName&> OnViewIndexChanged;

    // A copy of the registered prototype under parent, which then schedules the record of its starting
    // index; nullptr (logged) for an unknown prototype or one whose root carries no controller.
    static NavbarController* InstantiateController(const std::string& prototype, engine::GameObject& parent);

    const Content::NavigatorContentList& Views() const { return _views; }
    // A different array rebuilds the offer: DestroyViews, then CreateViews.
    virtual void SetViews(Content::NavigatorContentList views);
    int SelectedIndex() const { return selectedIndex; }
    virtual void SetSelectedIndex(int value);
    const TabName& CurrentTab() const { return _currentTab; }
    void SetCurrentTab(const TabName& value);
    void CreateViews() {
        DestroyViews();
        CreateViews(_views);
    }
    virtual void CreateViews(const Content::NavigatorContentList& views) { (void)views; }
    virtual void DestroyViews() {}
    virtual void ChangeToggle(int selectedIndex) { (void)selectedIndex; }

    // Schedules the timing record "tab-{index}-{current tab}".
    void SessionPageViewModelOnNavigationSelectedIndexChanged(int selectedTabIndex);

protected:
    // The instance made from the prototype; a controller that stands for another makes that one here.
    virtual NavbarController* Instantiated(engine::GameObject& parent);
    engine::Routine MonitorTabChange(std::string tab);

    TabName _currentTab;
    Content::NavigatorContentList _views;
    int selectedIndex = 0;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
