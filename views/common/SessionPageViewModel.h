// The session page's view state that analytics records are tagged with: the page and page type last
// recorded, and when they changed.
#pragma once

#include "engine/core/Time.h"
#include "framework/mvc/ViewModel.h"
#include "shell/common/AnalyticsPage.h"

namespace Korvane {

class SessionPageViewModel : public Quillory::Velloch::Framework::ViewModel {
public:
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
    AnalyticsPage _analyticsPage = AnalyticsPage::None;
    AnalyticsPageType _analyticsPageType = AnalyticsPageType::None;
    float _analyticsPageChangeTime = 0;
};

} // namespace Korvane
