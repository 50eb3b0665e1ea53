/*
 * Ties a web view controller to the tab's life cycle and sends blocker messages for the page.
 * Start stores the tab's rectangle and passes its transform on, Update compares a fresh rectangle
 * with the stored one, and OnDestroy clears the link. The settings handlers and both model events
 * end in one BlockerMessage, set to block or to let through.
 */
#include "pages/insights/LiveBlogView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "pages/liveblog/LiveBlogComponent.h"
#include "ui/kit/BlockerMessage.h"

namespace Korvane::Insights {

using Common::UI::Components::Blocker::Messages::BlockerMessage;

engine::RectTransform* LiveBlogView::OwnRect() const {
    return gameObject().GetComponent<engine::RectTransform>();
}

void LiveBlogView::Start() {
    TabView::Start();
    if (!LiveBlogController) return;
    auto* own = OwnRect();
    if (own) rect = LiveBlogComponent::CalcRect(*own);
    LiveBlogController->SetViewRect(own);
}

void LiveBlogView::Update() {
    TabView::Update();
    auto* own = OwnRect();
    if (!own || !LiveBlogController) return;
    auto now = std::optional(LiveBlogComponent::CalcRect(*own));
    // A missing transform in Start leaves the stored rectangle empty, and an empty optional equals
    // no filled one, so the first frame that finds a transform counts as a change.
    if (rect == now) return;
    rect.swap(now);
    LiveBlogController->UpdateViewRect();
}

void LiveBlogView::OnDestroy() {
    TabView::OnDestroy();
    if (LiveBlogController) LiveBlogController->ClearViewRect();
}

void LiveBlogView::AddListeners() {
    TabView::AddListeners();
    if (ScreenModel) Bind(ScreenModel->OnOrientationChanged, this, &LiveBlogView::Unblock);
    if (ViewportConfigModel) Bind(ViewportConfigModel->OnViewportConfigChanged, this, &LiveBlogView::Unblock);
}

void LiveBlogView::HandleShowSettingsScreenPopup(const ShowSettingsScreenPopupMessage&) {
    Messaging::SendUsing(BlockerMessage::InstanceOf()->SetBlocking(true), Dispatcher);
}

void LiveBlogView::HandleHideSettingsScreenPopup(const HideSettingsScreenPopupMessage&) {
    Unblock();
}

void LiveBlogView::Unblock() {
    Messaging::SendUsing(BlockerMessage::InstanceOf()->SetBlocking(false), Dispatcher);
}

} // namespace Korvane::Insights
