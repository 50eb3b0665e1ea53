/*
 * Connects the live-blog tab to its own web view. An address change only invalidates the tab;
 * UpdateUI then reads the current address from the model and loads it. Show and Hide fade the web
 * view along with the tab, and a missing model or web view makes the web view steps do nothing.
 */
#include "pages/leaderboard/LiveBlogView.h"

#include "engine/core/Log.h"
#include "engine/platform/WebView.h"

namespace Korvane::Leaderboard {

namespace {

constexpr float FadeDuration = 0.4f;

} // namespace

void LiveBlogView::AddListeners() {
    LeaderboardTabView::AddListeners();
    if (ViewModel) Bind(ViewModel->OnLiveBlogUrlChanged, this, &LiveBlogView::HandleLiveBlogViewModelOnLiveBlogUrlChanged);
}

void LiveBlogView::HandleLiveBlogViewModelOnLiveBlogUrlChanged() {
    engine::Log::Info("HandleLiveBlogViewModelOnLiveBlogUrlChanged");
    // The load is left to UpdateUI, which also covers an address that was known before this tab
    // began to listen.
    Invalidate();
}

void LiveBlogView::UpdateUI() {
    LeaderboardTabView::UpdateUI();
    auto* view = webView.Get();
    if (!ViewModel || !view) return;
    const auto& url = ViewModel->LiveBlogUrl();
    // Nothing to load before the feed has named the blog (the web view refuses an empty address).
    if (url && !url->empty()) view->Load(*url);
}

void LiveBlogView::Show() {
    LeaderboardTabView::Show();
    if (auto* view = webView.Get()) view->Show(true, engine::WebViewTransitionEdge::None, FadeDuration);
}

void LiveBlogView::Hide() {
    LeaderboardTabView::Hide();
    if (auto* view = webView.Get()) view->Hide(true, engine::WebViewTransitionEdge::None, FadeDuration);
}

} // namespace Korvane::Leaderboard
