/*
 * Holds one footer view, spawned on the first commit that has a configuration name, and decides
 * whether it shows. Visibility requests pass through SetIsVisible, where the placeholder of an
 * ended live session overrides them. The second component sends its own width as a message, and
 * the holder turns that into its left inset.
 */
#include "pages/footer/FooterComponent.h"

#include "engine/canvas/RectTransform.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/footer/FooterView.h"
#include "pages/navigators/Spawn.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace Korvane {

void FooterComponent::CollectComponents() {
    UIComponent::CollectComponents();
    AwaitingViewShows();
}

void FooterComponent::SetFooterViewConfig(const std::string& config) {
    if (!Change(config_, config)) return;
    Invalidate();
}

void FooterComponent::CommitProperties() {
    UIComponent::CommitProperties();
    // The view is made once: a later configuration name commits again but stops here while the
    // first view exists.
    if (config_.empty() || footerView_) return;
    footerView_ = Spawn(ToString(), config_, gameObject());
    auto* view = footerView_.Get();
    if (!view) return;
    if (auto* rect = view->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({rectTransformPosition.x, rectTransformPosition.y});
    ShowView(false);
    OnFooterViewMade.Invoke();
}

float FooterComponent::ClosedHeight() const {
    const auto* view = footerView_.Get();
    const auto* footer = view ? view->GetComponent<Korvane::FooterView>() : nullptr;
    if (footer && footer->ClosedHeight > 0) return footer->ClosedHeight;
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta().y : 0.0f;
}

// A view component hides with its effects and stays enabled; a plain object is switched off.
void FooterComponent::ShowView(bool visible) {
    auto* view = footerView_.Get();
    if (!view) return;
    if (auto* component = view->GetComponent<UIComponent>())
        component->SetIsVisible(visible);
    else
        view->SetActive(visible);
}

bool FooterComponent::AwaitingViewShows() {
    // The search takes in inactive objects too, and is repeated on later calls for as long as the
    // reference is empty.
    if (!awaiting_) awaiting_ = engine::Object::FindObjectOfType<AwaitingSessionViewComponent>(true);
    const auto* awaiting = awaiting_.Get();
    return SessionModel && awaiting && awaiting->gameObject().activeInHierarchy() && SessionModel->IsLive() &&
           SessionModel->Status() == StreamFeeds::SessionStatusStatus::Ends;
}

void FooterComponent::SetIsVisible(bool visible) {
    gameObject().SetAsLastSibling();
    if (AwaitingViewShows()) {
        // Recording false here makes the first request for true after the placeholder has gone
        // count as a change, so it reaches ShowView.
        showFooter_ = false;
        ShowView(false);
        return;
    }
    if (!Change(showFooter_, visible)) return;
    ShowView(visible);
}

void FooterComponent::HandleFooterVisibilityChanged(const FooterVisibilityAndSiblingIndexChanged& message) {
    SetIsVisible(message.Visible);
}

void FooterComponent::HandleBarredFooterAreaMessage(const BarredFooterAreaMessage& message) {
    // Only the left inset moves; the bottom offset is written back unchanged.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetOffsetMin({message.LeftBarring, rect->offsetMin().y});
}

void FooterBarredAreaComponent::CommitProperties() {
    UIComponent::CommitProperties();
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect && rect->sizeDelta().x > 0)
        Messaging::SendUsing(BarredFooterAreaMessage::InstanceOf()->SetLeftBarring(rect->sizeDelta().x),
                             Dispatcher);
}

void FooterBarredAreaComponent::OnDestroy() {
    // An inset of 0 gives the footer its full width back. It is sent before the base teardown,
    // while the component is still whole.
    Messaging::SendUsing(BarredFooterAreaMessage::InstanceOf()->SetLeftBarring(0), Dispatcher);
    UIComponent::OnDestroy();
}

} // namespace Korvane
