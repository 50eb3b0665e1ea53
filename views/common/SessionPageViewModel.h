// The session page's view state: the index of its top navigation bar, and the page and page type
// last recorded for analytics with the time they changed (records of the page are tagged with them).
#pragma once

#include "engine/core/Time.h"
#include "shell/common/AnalyticsPage.h"
#include "views/common/PageViewModel.h"

namespace Korvane {

class SessionPageViewModel : public PageViewModel {
public:
    engine::Event<int> OnNavigationSelectedIndexChanged;

    int NavigationSelectedIndex() const { return _navigationSelectedIndex; }
    SessionPageViewModel& SetNavigationSelectedIndex(int index) {
        Change(_navigationSelectedIndex, index, OnNavigationSelectedIndexChanged);
        return *this;
    }
    void DispatchOnNavigationSelectedIndexChanged(int index) { OnNavigationSelectedIndexChanged.Invoke(index); }

    AnalyticsPage GetAnalyticsPage() const { return _analyticsPage; }
    AnalyticsPageType GetAnalyticsPageType() const { return _analyticsPageType; }
    // Seconds of real time since the pair last changed.
    float AnalyticsPageDuration() const {
        return engine::Time::realtimeSinceStartup() - _analyticsPageChangeTime;
    }

    SessionPageViewModel& SetAnalyticsPageAndType(AnalyticsPage page, AnalyticsPageType pageType) {
        if (page == _analyticsPage && pageType == _analyticsPageType) return *this;
        _analyticsPage = page;
        _analyticsPageType = pageType;
        _analyticsPageChangeTime = engine::Time::realtimeSinceStartup();
        return *this;
    }

private:
    int _navigationSelectedIndex = 0;
    AnalyticsPage _analyticsPage = AnalyticsPage::None;
    AnalyticsPageType _analyticsPageType = AnalyticsPageType::None;
    float _analyticsPageChangeTime = 0;
};

} // namespace Korvane
