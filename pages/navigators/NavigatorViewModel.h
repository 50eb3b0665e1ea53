// The tab-bar state of one navigator, kept by the page while the navigator is rebuilt: the selected
// index and the current and previous tab names. Setters store and announce only a change.
#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/Model.h"

#include <string>

namespace Korvane {

class NavigatorViewModel : public Quillory::Velloch::Framework::Model {
public:
    engine::Event<int> OnNavigationSelectedIndexChanged;
    engine::Event<const std::string&> OnNavigationCurrentTabChanged;
    engine::Event<const std::string&> OnNavigationPreviousTabChanged;

    int NavigationSelectedIndex() const { return _selectedIndex; }
    const std::string& CurrentTab() const { return _currentTab; }
    const std::string& PreviousTab() const { return _previousTab; }

    NavigatorViewModel& SetNavigationSelectedIndex(int value) {
        if (value != _selectedIndex) DispatchOnNavigationSelectedIndexChanged(_selectedIndex = value);
        return *this;
    }
    NavigatorViewModel& SetNavigationCurrentTab(const std::string& value) {
        if (value != _currentTab) DispatchOnNavigationCurrentTabChanged(_currentTab = value);
        return *this;
    }
    NavigatorViewModel& SetNavigationPreviousTab(const std::string& value) {
        if (value != _previousTab) DispatchOnNavigationPreviousTabChanged(_previousTab = value);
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
