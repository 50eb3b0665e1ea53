// The leaderboard's live-blog tab: a web view of its own shows the page's live-blog address, loaded
// (encoded) on each refresh after the address changed, and fades in and out with the tab. Driver rows
// and selections do not concern it.
#pragma once

#include "engine/core/Ref.h"
#include "pages/leaderboard/LeaderboardViews.h"
#include "pages/liveblog/LiveBlogViewModel.h"

namespace engine {
class WebView;
}

namespace Korvane::Leaderboard {

class LiveBlogView : public LeaderboardTabView {
    VELLOCH_CONFIGURE(LeaderboardTabView, VELLOCH_OPTIONAL(ViewModel))

public:
    std::shared_ptr<LiveBlogViewModel> ViewModel;
    engine::Ref<engine::WebView> webView;

    void UpdateUI() override;
    void Show() override;
    void Hide() override;

protected:
    void AddListeners() override;
    void HandleOnDriverDataChanged() override {}
    void HandleOnSelectedDriversChanged() override {}
    void UpdateDataGrid(Display::DataGrid*) override {}
    void Populate(Display::DataGrid*) override {}

private:
    void HandleLiveBlogViewModelOnLiveBlogUrlChanged();
};

} // namespace Korvane::Leaderboard
