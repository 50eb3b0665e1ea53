// Whether an optional leaderboard page (segments, current tyre, tyre history, tyres) has data in this
// session. A plain object, not a value object.
#pragma once

#include "engine/core/Event.h"
#include "framework/values/ValueObject.h"
#include "shell/common/AnalyticsPage.h"

#include <memory>

namespace Korvane {

class PageDataAvailableVO
    : public std::enable_shared_from_this<PageDataAvailableVO>,
      public Quillory::Common::Model::VO::ValueObjectOf<PageDataAvailableVO,
                                                        Quillory::Common::Model::PropertyOwner> {
public:
    AnalyticsPageType PageType() const { return _pageType; }
    AnalyticsPage PageName() const { return _pageName; }
    bool IsDataAvailable() const { return _isDataAvailable; }

    PageDataAvailableVO& SetPageType(AnalyticsPageType value) {
        _pageType = value;
        return *this;
    }
    PageDataAvailableVO& SetPageName(AnalyticsPage value) {
        _pageName = value;
        return *this;
    }
    // Raises OnPageDataAvailableChanged only on a change.
    PageDataAvailableVO& SetIsDataAvailable(bool value) {
        Change(_isDataAvailable, value, OnPageDataAvailableChanged);
        return *this;
    }

    engine::Event<bool> OnPageDataAvailableChanged;

private:
    AnalyticsPageType _pageType = AnalyticsPageType::None;
    AnalyticsPage _pageName = AnalyticsPage::None;
    bool _isDataAvailable = false;
};

} // namespace Korvane
