/*
 * Connects the footer's parts with the view model and the playback clock. CollectComponents finds
 * the parts below the view, AddListeners binds them and the models, and Update pushes the whole
 * current state into the parts on each commit. Between commits, model events update single parts,
 * while what the user does goes out as messages through the Dispatcher. The toaster may be
 * finished later than the view, so its initialised event repeats the search, binds what is new and
 * runs Update again.
 */
#include "pages/footer/FooterView.h"

#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/page/PageMessages.h"
#include "playback/clock/PlaybackRequests.h"
#include "shell/common/AnalyticsRecords.h"

#include <algorithm>

namespace Korvane {

using Common::UI::Components::Common::OverlayComponent;
using Messaging::SendUsing;

namespace {

template <class T> std::vector<engine::Ref<T>> AllIn(const engine::GameObject& object) {
    std::vector<engine::Ref<T>> found;
    // Passing true takes in inactive children, so parts that are switched off at this point are
    // found as well.
    for (T* each : object.GetComponentsInChildren<T>(true)) found.emplace_back(each);
    return found;
}

} // namespace

void FooterView::CollectComponents() {
    UIComponent::CollectComponents();
    TaskBarComponent = gameObject().GetComponentInChildren<Header::TaskBarComponent>(true);
    TransportComponent = gameObject().GetComponentInChildren<Korvane::TransportComponent>(true);
    ToasterContainerComponent = gameObject().GetComponentInChildren<Toaster::ToasterContainerComponent>(true);
    NotificationFeedComponent = gameObject().GetComponentInChildren<Notification::NotificationFeedComponent>(true);
    NumberOfNewNotificationsComponent =
        gameObject().GetComponentInChildren<Notification::NumberOfNewNotificationsComponent>(true);
    OverlayComponents = AllIn<OverlayComponent>(gameObject());
    ScrubberControlButtons = AllIn<ScrubberControlButton>(gameObject());
    ToasterPopupComponent = gameObject().GetComponentInChildren<Korvane::ToasterPopupComponent>(true);
    ToasterPopupEffect = gameObject().GetComponentInChildren<Korvane::ToasterPopupEffect>(true);
    PlayStateDropdown = gameObject().GetComponentInChildren<Korvane::PlayStateDropdown>(true);
    FindToasterParts();
    // The returned buttons can be ignored here, because AddListeners goes through the whole
    // ToasterControlButtons list.
    FindNewToasterControlButtons();
}

void FooterView::FindToasterParts() {
    ToasterComponent = gameObject().GetComponentInChildren<Toaster::ToasterComponent>(true);
    ToasterStateDisplayComponent = gameObject().GetComponentInChildren<Toaster::ToasterStateDisplayComponent>(true);
    ToasterPopupComponent = gameObject().GetComponentInChildren<Korvane::ToasterPopupComponent>(true);
    NotificationFeedComponent = gameObject().GetComponentInChildren<Notification::NotificationFeedComponent>(true);
}

// Adds the buttons not yet known to ToasterControlButtons and returns just those, so that a caller
// can bind them without binding the old ones again. With two known buttons and three in the tree,
// the list grows to three and one is returned.
std::vector<Toaster::ToasterControlButton*> FooterView::FindNewToasterControlButtons() {
    std::vector<Toaster::ToasterControlButton*> found;
    for (auto* button : gameObject().GetComponentsInChildren<Toaster::ToasterControlButton>(true)) {
        const bool known = std::any_of(ToasterControlButtons.begin(), ToasterControlButtons.end(),
                                       [button](const auto& each) { return each.Get() == button; });
        if (known) continue;
        ToasterControlButtons.emplace_back(button);
        found.push_back(button);
    }
    return found;
}

void FooterView::HandleToasterInitialised() {
    // Has to be read before FindToasterParts sets the reference. A feed that was already there got
    // its bindings in AddListeners, and binding it again could send each scroll message twice.
    const bool hadFeed = NotificationFeedComponent.Get() != nullptr;
    FindToasterParts();
    for (auto* button : FindNewToasterControlButtons())
        Bind(button->OnClicked, this, &FooterView::HandleToasterControlClicked);
    if (auto* feed = NotificationFeedComponent.Get(); feed && !hadFeed) {
        Bind(feed->OnScrollValueChanged, this, &FooterView::HandleFeedScrollValue);
        Bind(feed->OnScrollPositionChanged, this, &FooterView::HandleFeedScrollPosition);
    }
    // Parts found just now have none of the model's state yet, so all of it is applied again.
    Update();
}

void FooterView::HandleToasterControlClicked(Korvane::ToasterControl control) {
    SendUsing(ToasterControlMessage::InstanceOf()->SetToasterAction(control), Dispatcher);
}

void FooterView::HandleWeatherSourceChanged(const std::shared_ptr<std::vector<Weather::WeatherDataVOPtr>>& items) {
    if (auto* toaster = ToasterComponent.Get()) toaster->UpdateWeatherData(items);
}

void FooterView::HandleWeatherIndexChanged(int index) {
    if (auto* toaster = ToasterComponent.Get()) toaster->UpdateWeatherDataDisplayIndex(index);
}

void FooterView::HandleCurrentAlertChanged(Notification::NotificationDataVOPtr alert) {
    // The alert can be null here, as ReRaiseLastAlert clears the current alert before setting it
    // again.
    if (auto* toaster = ToasterComponent.Get()) toaster->DisplayAlert(std::move(alert));
}

// Fetches the weather items that are already there, since OnSourceChanged reports only later
// changes. A null source leaves the toaster as it is.
void FooterView::ApplyWeatherData() {
    if (!FooterViewModel || !FooterViewModel->WeatherData()) return;
    if (const auto& items = FooterViewModel->WeatherData()->Source()) HandleWeatherSourceChanged(items);
}

void FooterView::AddListeners() {
    UIComponent::AddListeners();
    if (FooterViewModel) {
        Bind(FooterViewModel->OnToasterIsExpandedChanged, this, &FooterView::HandleToasterIsExpandedChanged);
        Bind(FooterViewModel->OnNotificationDataChanged, this, &FooterView::ApplyNotificationData);
        Bind(FooterViewModel->OnNotificationFeedScrollValueChanged, this, &FooterView::ApplyFeedScrollValue);
        Bind(FooterViewModel->OnNumberOfNewNotificationsChanged, this, &FooterView::ApplyNumberOfNewNotifications);
        Bind(FooterViewModel->WeatherData()->OnSourceChanged, this, &FooterView::HandleWeatherSourceChanged);
        Bind(FooterViewModel->WeatherDataDisplayIndex()->OnValueChanged, this, &FooterView::HandleWeatherIndexChanged);
        Bind(FooterViewModel->CurrentAlert()->OnValueChanged, this, &FooterView::HandleCurrentAlertChanged);
    }
    if (auto* container = ToasterContainerComponent.Get())
        Bind(container->OnToasterInitialised, this, &FooterView::HandleToasterInitialised);
    for (auto& button : ToasterControlButtons)
        if (auto* each = button.Get()) Bind(each->OnClicked, this, &FooterView::HandleToasterControlClicked);
    // The feed may be missing at this point; HandleToasterInitialised binds it once it is found.
    if (auto* feed = NotificationFeedComponent.Get()) {
        Bind(feed->OnScrollValueChanged, this, &FooterView::HandleFeedScrollValue);
        Bind(feed->OnScrollPositionChanged, this, &FooterView::HandleFeedScrollPosition);
    }
    if (auto* counter = NumberOfNewNotificationsComponent.Get())
        Bind(counter->OnClicked, this, &FooterView::HandleNewNotificationsClicked);
    for (auto& button : ScrubberControlButtons)
        if (auto* each = button.Get()) Bind(each->OnClick, this, &FooterView::HandleScrubberControlClicked);
    if (PlaybackModel) Bind(PlaybackModel->OnPlayStateChanged, this, &FooterView::HandlePlayStateChanged);
    if (auto* dropdown = PlayStateDropdown.Get())
        Bind(dropdown->OnValueChanged, this, &FooterView::HandlePlayStateChosen);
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
    // Everything in this block needs the view model; selecting the play state further down needs
    // only the clock.
    if (FooterViewModel) {
        ApplyToasterState(FooterViewModel->ToasterIsExpanded());
        ApplyNotificationData(FooterViewModel->NotificationData());
        ApplyFeedScrollValue(FooterViewModel->NotificationFeedScrollValue());
        ApplyNumberOfNewNotifications(FooterViewModel->NumberOfNewNotifications());
        // Unknown stands for the state when there is no clock.
        UpdateTransportVisibility(PlaybackModel ? PlaybackModel->GetPlayState() : PlayState::Unknown);
        ReRaiseLastAlert();
        UpdateOverlays();
        ApplyWeatherData();
    }
    if (PlaybackModel) SelectPlayState(PlaybackModel->GetPlayState());
}

// Reached from Update as well as from the expanded event. Each part is checked on its own, because
// the toaster's parts can arrive later than the view.
void FooterView::ApplyToasterState(bool expanded) {
    if (auto* toaster = ToasterComponent.Get()) toaster->SetIsExpanded(expanded);
    if (auto* state = ToasterStateDisplayComponent.Get()) state->SetIsExpanded(expanded);
    if (auto* popup = ToasterPopupComponent.Get()) popup->SetIsPopUp(expanded);
    if (auto* effect = ToasterPopupEffect.Get(); effect && expanded) effect->Play();
}

void FooterView::ApplyNotificationData(const FooterViewModel::NotificationListPtr& list) {
    auto* toaster = ToasterComponent.Get();
    if (!list || !toaster) return;
    toaster->SetNotificationData(list);
    // Scrolls after the data is set, so that it works on the new list. In Update, the view model's
    // scroll value is applied after this.
    toaster->ScrollTo(1);
}

void FooterView::UpdateTransportVisibility(PlayState state) {
    if (auto* transport = TransportComponent.Get()) transport->SetIsVisible(ShowsTransport(state));
}

void FooterView::ReRaiseLastAlert() {
    if (!FooterViewModel || !FooterViewModel->NotificationData()) return;
    // Clearing first makes the next call a change even for the same alert, so listeners hear of it
    // and a toaster found since then can display it. PreviousAlert is read after the clearing, so
    // keep the two calls in this order.
    FooterViewModel->SetCurrentAlert(nullptr);
    FooterViewModel->SetCurrentAlert(FooterViewModel->PreviousAlert()->Value());
}

void FooterView::UpdateOverlays() {
    const bool paused = PlaybackModel && PlaybackModel->GetPlayState() == PlayState::Paused;
    const bool open = FooterViewModel && FooterViewModel->ToasterIsExpanded();
    // Either reason is enough: closing the toaster while playback is paused still sends true, and
    // the overlays go only when neither holds.
    SendUsing(OverlayVisibilityChanged::InstanceOf()->SetVisible(open || paused), Dispatcher);
}

void FooterView::SelectPlayState(PlayState state) {
    auto* dropdown = PlayStateDropdown.Get();
    if (!dropdown) return;
    // Looks the option up by name, so the options' order does not matter. A name that is missing
    // or found twice gives -1, which SetValue ignores.
    if (const char* name = Korvane::PlayStateDropdown::NameOf(state)) dropdown->SetValue(dropdown->GetValue(name));
}

// A choice of another state asks the clock for it; the drop-down then shows the state the clock is in
// (the clock refuses Unknown).
void FooterView::HandlePlayStateChosen(int) {
    auto* dropdown = PlayStateDropdown.Get();
    if (!dropdown || !PlaybackModel) return;
    const auto chosen = dropdown->Chosen();
    // The comparison also stops an echo: when SelectPlayState moves the drop-down to the clock's
    // state, this handler can be called again, finds both equal and sends nothing. If the clock is
    // Paused and the user picks Playing, the request goes out; if the clock is still Paused
    // afterwards, the next line puts Paused back.
    if (chosen && *chosen != PlaybackModel->GetPlayState())
        SendUsing(SetPlayStateMessage::InstanceOf()->SetPlayState(*chosen), Dispatcher);
    SelectPlayState(PlaybackModel->GetPlayState());
}

void FooterView::HandleToasterIsExpandedChanged(bool expanded) {
    // The same message that a scrubber button click sends. It goes out on opening and closing
    // alike, before the toaster's parts are changed.
    SendUsing(ScrubberControlMessage::InstanceOf(), Dispatcher);
    ApplyToasterState(expanded);
    UpdateOverlays();
}

void FooterView::HandlePlayStateChanged(PlayState state) {
    SelectPlayState(state);
    UpdateTransportVisibility(state);
    // UpdateOverlays reads the state from PlaybackModel and not from the argument, so the model
    // has to hold the new state before it raises the event.
    UpdateOverlays();
}

void FooterView::HandleScrubberControlClicked() {
    SendUsing(ScrubberControlMessage::InstanceOf(), Dispatcher);
}

// The opposite direction to HandleFeedScrollValue: this brings the view model's value to the feed,
// while the feed's own scrolling leaves as a message.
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
    // The log needs the page type and page from this model. Without it only the log is left out;
    // the click message below is still sent.
    if (SessionPageViewModel)
        SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(ShowFeedUpdatesLog::InstanceWith(
                      SessionPageViewModel->GetAnalyticsPageType(), SessionPageViewModel->GetAnalyticsPage())),
                  Dispatcher);
    SendUsing(ShowNewNotificationsClickedMessage::InstanceOf(), Dispatcher);
}

void FooterView::HandleOverlayVisibilityChanged(const OverlayVisibilityChanged& message) {
    // The list is filled in CollectComponents and is not refreshed when the toaster is
    // initialised, so an overlay that comes with a late toaster is not reached from here.
    for (auto& overlay : OverlayComponents)
        if (auto* each = overlay.Get()) each->SetIsVisible(message.Visible);
}

} // namespace Korvane
