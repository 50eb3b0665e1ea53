#include "pages/footer/FooterView.h"

#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/page/PageMessages.h"
#include "shell/common/AnalyticsRecords.h"

#include <array>

namespace Korvane {

using Common::UI::Components::Common::OverlayComponent;
using Messaging::SendUsing;

namespace {

const char* NameOf(PlayState state) {
    static constexpr std::array<const char*, 6> names{"Unknown", "Stopped", "Buffering", "Playing", "Paused", "Scrubbing"};
    const auto index = static_cast<size_t>(state);
    return index < names.size() ? names[index] : nullptr;
}

template <class T> std::vector<engine::Ref<T>> AllIn(const engine::GameObject& object) {
    std::vector<engine::Ref<T>> found;
    for (T* each : object.GetComponentsInChildren<T>(true)) found.emplace_back(each);
    return found;
}

} // namespace

void FooterView::CollectComponents() {
    UIComponent::CollectComponents();
    TaskBarComponent = gameObject().GetComponentInChildren<Header::TaskBarComponent>(true);
    TransportComponent = gameObject().GetComponentInChildren<Korvane::TransportComponent>(true);
    NotificationFeedComponent = gameObject().GetComponentInChildren<Notification::NotificationFeedComponent>(true);
    NumberOfNewNotificationsComponent =
        gameObject().GetComponentInChildren<Notification::NumberOfNewNotificationsComponent>(true);
    OverlayComponents = AllIn<OverlayComponent>(gameObject());
    ScrubberControlButtons = AllIn<ScrubberControlButton>(gameObject());
    ToasterPopupComponent = gameObject().GetComponentInChildren<Korvane::ToasterPopupComponent>(true);
    ToasterPopupEffect = gameObject().GetComponentInChildren<Korvane::ToasterPopupEffect>(true);
    PlayStateDropdown = gameObject().GetComponentInChildren<Korvane::PlayStateDropdown>(true);
}

void FooterView::AddListeners() {
    UIComponent::AddListeners();
    if (FooterViewModel) {
        Bind(FooterViewModel->OnToasterIsExpandedChanged, this, &FooterView::HandleToasterIsExpandedChanged);
        Bind(FooterViewModel->OnNotificationDataChanged, this, &FooterView::ApplyNotificationData);
        Bind(FooterViewModel->OnNotificationFeedScrollValueChanged, this, &FooterView::ApplyFeedScrollValue);
        Bind(FooterViewModel->OnNumberOfNewNotificationsChanged, this, &FooterView::ApplyNumberOfNewNotifications);
    }
    if (auto* feed = NotificationFeedComponent.Get()) {
        Bind(feed->OnScrollValueChanged, this, &FooterView::HandleFeedScrollValue);
        Bind(feed->OnScrollPositionChanged, this, &FooterView::HandleFeedScrollPosition);
    }
    if (auto* counter = NumberOfNewNotificationsComponent.Get())
        Bind(counter->OnClicked, this, &FooterView::HandleNewNotificationsClicked);
    for (auto& button : ScrubberControlButtons)
        if (auto* each = button.Get()) Bind(each->OnClick, this, &FooterView::HandleScrubberControlClicked);
    if (PlaybackModel) Bind(PlaybackModel->OnPlayStateChanged, this, &FooterView::HandlePlayStateChanged);
}

void FooterView::RemoveListeners() {
    UIComponent::RemoveListeners();
}

void FooterView::CommitProperties() {
    Update();
    UIComponent::CommitProperties();
}

// The base would deactivate the view; hidden, it keeps its parts listening.
void FooterView::HideFinished() {
    IsHiding = false;
}

void FooterView::Update() {
    if (FooterViewModel) {
        ApplyToasterState(FooterViewModel->ToasterIsExpanded());
        ApplyNotificationData(FooterViewModel->NotificationData());
        ApplyFeedScrollValue(FooterViewModel->NotificationFeedScrollValue());
        ApplyNumberOfNewNotifications(FooterViewModel->NumberOfNewNotifications());
        UpdateTransportVisibility(PlaybackModel ? PlaybackModel->GetPlayState() : PlayState::Unknown);
        ReRaiseLastAlert();
        UpdateOverlays();
    }
    if (PlaybackModel) SelectPlayState(PlaybackModel->GetPlayState());
}

void FooterView::ApplyToasterState(bool expanded) {
    if (auto* popup = ToasterPopupComponent.Get()) popup->SetIsPopUp(expanded);
    if (auto* effect = ToasterPopupEffect.Get(); effect && expanded) effect->Play();
}

void FooterView::ApplyNotificationData(const FooterViewModel::NotificationListPtr&) {}

void FooterView::UpdateTransportVisibility(PlayState state) {
    if (auto* transport = TransportComponent.Get()) transport->SetIsVisible(ShowsTransport(state));
}

void FooterView::ReRaiseLastAlert() {
    if (!FooterViewModel || !FooterViewModel->NotificationData()) return;
    FooterViewModel->SetCurrentAlert(nullptr);
    FooterViewModel->SetCurrentAlert(FooterViewModel->PreviousAlert()->Value());
}

void FooterView::UpdateOverlays() {
    const bool paused = PlaybackModel && PlaybackModel->GetPlayState() == PlayState::Paused;
    const bool open = FooterViewModel && FooterViewModel->ToasterIsExpanded();
    SendUsing(OverlayVisibilityChanged::InstanceOf()->SetVisible(open || paused), Dispatcher);
}

void FooterView::SelectPlayState(PlayState state) {
    auto* dropdown = PlayStateDropdown.Get();
    if (!dropdown) return;
    if (const char* name = NameOf(state)) dropdown->SetValue(dropdown->GetValue(name));
}

void FooterView::HandleToasterIsExpandedChanged(bool expanded) {
    SendUsing(ScrubberControlMessage::InstanceOf(), Dispatcher);
    ApplyToasterState(expanded);
    UpdateOverlays();
}

void FooterView::HandlePlayStateChanged(PlayState state) {
    SelectPlayState(state);
    UpdateTransportVisibility(state);
    UpdateOverlays();
}

void FooterView::HandleScrubberControlClicked() {
    SendUsing(ScrubberControlMessage::InstanceOf(), Dispatcher);
}

void FooterView::ApplyFeedScrollValue(float value) {
    if (auto* feed = NotificationFeedComponent.Get()) feed->SetFeedScrollValue(value);
}

void FooterView::ApplyNumberOfNewNotifications(int number) {
    if (auto* counter = NumberOfNewNotificationsComponent.Get()) counter->SetNumber(number);
}

void FooterView::HandleFeedScrollValue(float value) {
    SendUsing(NotificationFeedScrollValueChangedMessage::InstanceOf()->SetScrollValue(value), Dispatcher);
}

void FooterView::HandleFeedScrollPosition(float position) {
    SendUsing(NotificationFeedScrollPositionChangedMessage::InstanceOf()->SetPosition(position), Dispatcher);
}

void FooterView::HandleNewNotificationsClicked() {
    if (SessionPageViewModel)
        SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(ShowFeedUpdatesLog::InstanceWith(
                      SessionPageViewModel->GetAnalyticsPageType(), SessionPageViewModel->GetAnalyticsPage())),
                  Dispatcher);
    SendUsing(ShowNewNotificationsClickedMessage::InstanceOf(), Dispatcher);
}

void FooterView::HandleOverlayVisibilityChanged(const OverlayVisibilityChanged& message) {
    for (auto& overlay : OverlayComponents)
        if (auto* each = overlay.Get()) each->SetIsVisible(message.Visible);
}

} // namespace Korvane
