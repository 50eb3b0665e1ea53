// The tab-bar state of one navigator, kept by the page while the navigator is rebuilt: the selected
// index and the current and previous tab names. Setters store and announce only a change.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"

#include <string>

namespace Korvane {

class NavigatorViewModel : public Framework::Model {
public:
    engine::Event<int> OnNavigationSelectedIndexChanged;
    engine::Event<const std::string&> OnNavigationCurrentTabChanged;
    engine::Event<const std::string&> OnNavigationPreviousTabChanged;

    int NavigationSelectedIndex() const { return _selectedIndex; }
    const std::string& CurrentTab() const { return _currentTab; }
    const std::string& PreviousTab() const { return _previousTab; }

    NavigatorViewModel& SetNavigationSelectedIndex(int value) {
        if (Change(_selectedIndex, value)) DispatchOnNavigationSelectedIndexChanged(_selectedIndex);
        return *this;
    }
    NavigatorViewModel& SetNavigationCurrentTab(const std::string& value) {
        if (Change(_currentTab, value)) DispatchOnNavigationCurrentTabChanged(_currentTab);
        return *this;
    }
    NavigatorViewModel& SetNavigationPreviousTab(const std::string& value) {
        if (Change(_previousTab, value)) DispatchOnNavigationPreviousTabChanged(_previousTab);
        return *this;
    }
    void DispatchOnNavigationSelectedIndexChanged(int value) { OnNavigationSelectedIndexChanged.Invoke(value); }
    void DispatchOnNavigationCurrentTabChanged(const std::string& value) { OnNavigationCurrentTabChanged.Invoke(value); }
    void DispatchOnNavigationPreviousTabChanged(const std::string& value) {
        OnNavigationPreviousTabChanged.Invoke(value);
    }

protected:
    NavigatorViewModel() = default;

private:
    int _selectedIndex = 0;
    std::string _currentTab;
    std::string _previousTab;
};

} // namespace Korvane
