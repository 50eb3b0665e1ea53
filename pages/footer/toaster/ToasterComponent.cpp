/*
 * Opens and closes the footer panel by tweening its height, and passes session, weather and
 * notification data to its child components. SetIsExpanded drives Expand and Collapse; the feed is
 * filled only once the opening tween and a further delay have ended, in ShowDataNow. Two flags
 * therefore differ for a while: isExpanded_ flips at once, while showData_ follows the feed and
 * decides whether later changes are forwarded to it. The container component at the end creates
 * the panel once and announces it.
 */
#include "pages/footer/toaster/ToasterComponent.h"

#include "display/banners/BestLapPerformerComponent.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/footer/header/WeatherComponent.h"
#include "pages/footer/notifications/NotificationFeedComponent.h"
#include "pages/footer/toaster/ToasterParts.h"
#include "shell/common/AnalyticsRecords.h"
#include "shell/screen/SafeAreaComponent.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/navigation/ViewStack.h"

namespace Korvane::Toaster {

using Messaging::SendUsing;
using StreamFeeds::SessionType;
using AlignOrder = Quillory::Sprigo::UI::Component::Data::AlignOrder;

void ToasterComponent::CollectComponents() {
    UIComponent::CollectComponents();
    rect_ = &engine::RectOf(gameObject());
    // The panel's resting position is read here once and later subtracted in Expand, so the rect
    // must already be placed when this runs.
    verticalPosition_ = rect_->anchoredPosition().y;
    // The safe area is preferred over the whole canvas as the space to grow into. With neither,
    // containerRect_ stays empty and Expand changes the state without resizing anything.
    if (auto* safeArea = gameObject().GetComponentInParent<SafeAreaComponent>()) {
        containerRect_ = &engine::RectOf(safeArea->gameObject());
    } else if (auto* canvas = gameObject().GetComponentInParent<engine::Canvas>()) {
        containerRect_ = &engine::RectOf(canvas->gameObject());
    }
    collapsedToasterComponent_ = gameObject().GetComponentInChildren<CollapsedToasterComponent>(true);
    toasterTitleComponent_ = gameObject().GetComponentInChildren<ToasterTitleComponent>(true);
    // Emptied first, so collecting again does not list the same weather components twice.
    weatherComponents_.clear();
    for (auto* weather : gameObject().GetComponentsInChildren<Header::WeatherComponent>(true))
        weatherComponents_.emplace_back(weather);
    feed_ = gameObject().GetComponentInChildren<Notification::NotificationFeedComponent>(true);
    bestLapPerformerComponent_ = gameObject().GetComponentInChildren<Display::BestLapPerformerComponent>(true);
}

void ToasterComponent::AddListeners() {
    UIComponent::AddListeners();
    if (SessionModel) {
        SessionModel->OnCircuitNameChanged.AddListener(this, &ToasterComponent::HandleCircuitNameChanged);
        SessionModel->OnCurrentLapChanged.AddListener(this, &ToasterComponent::HandleCurrentLapChanged);
        SessionModel->OnSessionPartChanged.AddListener(this, &ToasterComponent::HandleSessionPartChanged);
        if (DriverDataModel)
            DriverDataModel->OnBestLapPerformerChanged.AddListener(this, &ToasterComponent::HandleBestLapPerformerChanged);
    }
    if (FooterViewModel)
        FooterViewModel->OnScrubberStateChanged.AddListener(this, &ToasterComponent::HandleScrubberStateChanged);
}

void ToasterComponent::RemoveListeners() {
    if (SessionModel) {
        SessionModel->OnCircuitNameChanged.RemoveListener(this, &ToasterComponent::HandleCircuitNameChanged);
        SessionModel->OnCurrentLapChanged.RemoveListener(this, &ToasterComponent::HandleCurrentLapChanged);
        SessionModel->OnSessionPartChanged.RemoveListener(this, &ToasterComponent::HandleSessionPartChanged);
    }
    if (DriverDataModel)
        DriverDataModel->OnBestLapPerformerChanged.RemoveListener(this, &ToasterComponent::HandleBestLapPerformerChanged);
    if (FooterViewModel)
        FooterViewModel->OnScrubberStateChanged.RemoveListener(this, &ToasterComponent::HandleScrubberStateChanged);
    UIComponent::RemoveListeners();
}

void ToasterComponent::OnDestroy() {
    // The tween's completion callbacks capture this object, so the tween is ended before the base
    // class tears down.
    if (tween_) tween_->Kill();
    UIComponent::OnDestroy();
}

// Asking for the state the panel is already in starts no tween and logs nothing; only the title
// stack's selection is set again.
void ToasterComponent::SetIsExpanded(bool value) {
    if (isExpanded_ && !value) Collapse();
    else if (!isExpanded_ && value) Expand();
    if (auto* stack = titleViewStack.Get(); stack && toasterTitleComponent_)
        stack->SetSelectedItem(value ? toasterTitleComponent_.Get() : nullptr);
}

// Runs one height tween at a time, replacing any earlier one, and keeps the width. The start is
// read from the rect's present size, so closing halfway through opening continues from there. The
// callers must check rect_ first, because it is dereferenced here for the width.
void ToasterComponent::Tween(float height, float duration, std::function<void()> done) {
    if (tween_) tween_->Kill();
    // The lambdas hold their own reference and test it on each use, as the rect may be gone while
    // the tween is still running.
    engine::Ref<engine::RectTransform> rect = rect_;
    tween_ = engine::Tween::To<engine::Vector2>(
        [rect] { return rect ? rect->sizeDelta() : engine::Vector2{}; },
        [rect](engine::Vector2 size) {
            if (rect) rect->SetSizeDelta(size);
        },
        engine::Vector2{rect_->sizeDelta().x, height}, duration);
    tween_->OnComplete(std::move(done)).SetLink(*this);
}

void ToasterComponent::Expand() {
    if (rect_ && containerRect_) {
        // With a container 800 high, a resting position of 56 and a margin of 12, the target
        // height is 732, which puts the top edge 12 below the container's top.
        const float target = containerRect_->rect().height - verticalPosition_ - expandedDistanceToTop;
        // With the default durations the data appears 0.5 + 0.33 = 0.83 seconds after opening
        // starts. The name "ShowData" is the key by which Collapse cancels the wait.
        Tween(target, expandDuration, [this] { Invoke("ShowData", [this] { ShowDataNow(); }, ShowDataDelay); });
    }
    // Set while the tween is still running, so a request to close midway reaches Collapse.
    isExpanded_ = true;
    Log(true);
}

void ToasterComponent::Collapse() {
    // Without this, closing during the delay would let ShowDataNow run afterwards and fill the
    // feed of a closed panel.
    CancelInvoke("ShowData");
    // Hiding waits for the shrinking to end, so the feed stays in view meanwhile; showData_ also
    // stays true until then, and updates still reach the feed.
    if (rect_) Tween(collapsedHeight, collapseDuration, [this] { HideData(); });
    isExpanded_ = false;
    Log(false);
}

void ToasterComponent::Log(bool expand) {
    const auto page = SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPage() : AnalyticsPage::None;
    const auto type = SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPageType() : AnalyticsPageType::None;
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(ToasterOpenCloseLog::InstanceWith(
                  expand ? AnalyticsAction::OpenFeed : AnalyticsAction::CloseFeed, type, page)),
              Dispatcher);
}

void ToasterComponent::HideData() {
    showData_ = false;
    if (auto* feed = feed_.Get()) feed->HideNotifications();
}

std::optional<int> ToasterComponent::GroupNumber() const {
    if (!SessionModel) return std::nullopt;
    switch (SessionModel->SessionType()) {
    case SessionType::Qualifying: return SessionModel->SessionPart();
    case SessionType::Race: return SessionModel->CurrentLap();
    default: return std::nullopt;
    }
}

void ToasterComponent::RequestGroups(std::optional<int> number) {
    auto* feed = feed_.Get();
    // A missing number leaves the feed as it was, unlike a null result from the view model below,
    // which empties it.
    if (!feed || !ToasterNotificationViewModel || !SessionModel || !number) return;
    const bool scrubbing = FooterViewModel && FooterViewModel->Scrubbing();
    const auto groups = ToasterNotificationViewModel->GenerateAccordionVO(SessionModel->SessionType(), number, scrubbing);
    Notification::NotificationList items;
    if (groups) items.assign(groups->begin(), groups->end());
    feed->SetNotificationData(items);
}

void ToasterComponent::ShowDataNow() {
    showData_ = true;
    if (!SessionModel) return;
    auto* feed = feed_.Get();
    const SessionType type = SessionModel->SessionType();
    if (type == SessionType::Practice) {
        if (feed) {
            feed->SetNotificationOrder(AlignOrder::Ascending);
            feed->SetNotificationData(notificationData_ ? *notificationData_ : Notification::NotificationList{});
        }
    } else if (type == SessionType::Qualifying || type == SessionType::Race) {
        if (feed) feed->SetNotificationOrder(AlignOrder::Descending);
        // The number can be missing when the session has no lap or part yet. The feed is then
        // shown without new groups, and a later lap or part change requests them, since showData_
        // is already true.
        const auto number = GroupNumber();
        if (number) {
            // The groups are built and given to the feed first; the view model is then asked to
            // feed the group of the same number.
            RequestGroups(number);
            if (ToasterNotificationViewModel) ToasterNotificationViewModel->FeedAccordionVO(number);
        }
    }
    if (feed) feed->ShowNotifications();
}

void ToasterComponent::SetNotificationData(std::shared_ptr<Notification::NotificationList> items) {
    // Kept even while the panel is closed, because ShowDataNow reads it when a practice session's
    // panel opens.
    notificationData_ = items;
    // The view model gets the new items before FeedAccordionVO is called below, so that call
    // follows the update.
    if (ToasterNotificationViewModel) ToasterNotificationViewModel->NotificationData(items);
    if (!showData_ || !SessionModel) return;
    const SessionType type = SessionModel->SessionType();
    if (type == SessionType::Qualifying || type == SessionType::Race) {
        // Grouped sessions do not replace the feed's list here: only the current lap's or part's
        // group is fed. Other sessions hand over the flat list, and null items empty it.
        if (const auto number = GroupNumber(); number && ToasterNotificationViewModel)
            ToasterNotificationViewModel->FeedAccordionVO(number);
    } else if (auto* feed = feed_.Get()) {
        feed->SetNotificationData(items ? *items : Notification::NotificationList{});
    }
}

void ToasterComponent::HandleCurrentLapChanged(std::optional<int> lap) {
    // Laps that pass while the data is hidden are skipped without loss, as ShowDataNow reads the
    // current lap itself.
    if (lap && showData_) RequestGroups(lap);
}

void ToasterComponent::HandleSessionPartChanged(std::optional<int> part) {
    // Repeats are dropped: parts 1, 1, 2 lead to two requests at most. The part is remembered even
    // while the data is hidden, when no request is made.
    if (!part || (currentSessionPart_ && *currentSessionPart_ == *part)) return;
    currentSessionPart_ = part;
    if (showData_) RequestGroups(part);
}

void ToasterComponent::HandleScrubberStateChanged(bool) {
    if (!SessionModel || !ToasterNotificationViewModel) return;
    // The lap wins whenever there is one, whatever the session type: lap 12 with part 2 gives 12,
    // and the part is used only without a lap.
    const auto number = SessionModel->CurrentLap() ? SessionModel->CurrentLap() : SessionModel->SessionPart();
    if (!number) return;
    // The scrubbing state is read from the view model rather than from the event's argument, the
    // same source RequestGroups uses.
    ToasterNotificationViewModel->SetExpandedState(FooterViewModel && FooterViewModel->Scrubbing(), *number);
}

void ToasterComponent::ScrollTo(float value) {
    if (auto* feed = feed_.Get(); feed && showData_) feed->ScrollTo(value);
}

void ToasterComponent::UpdateWeatherData(const std::shared_ptr<std::vector<Weather::WeatherDataVOPtr>>& items) {
    for (auto& weather : weatherComponents_)
        if (auto* component = weather.Get()) component->SetWeatherData(items);
}

void ToasterComponent::UpdateWeatherDataDisplayIndex(int index) {
    for (auto& weather : weatherComponents_)
        if (auto* component = weather.Get()) component->SetDisplayIndex(index);
}

void ToasterComponent::DisplayAlert(Notification::NotificationDataVOPtr alert) {
    if (auto* collapsed = collapsedToasterComponent_.Get()) collapsed->DisplayAlert(std::move(alert));
}

void ToasterComponent::CommitProperties() {
    UIComponent::CommitProperties();
    // The events report only changes, so the values already in the models are written here.
    if (auto* label = CircuitNameLabel.Get(); label && SessionModel) label->SetText(SessionModel->CircuitName());
    if (DriverDataModel) ShowBestLap(DriverDataModel->BestLapPerfomer());
}

void ToasterComponent::HandleCircuitNameChanged(std::string name) {
    if (auto* label = CircuitNameLabel.Get()) label->SetText(std::move(name));
}

void ToasterComponent::HandleBestLapPerformerChanged(const std::shared_ptr<Timing::PerformerDriverVO>& performer) {
    ShowBestLap(performer);
}

void ToasterComponent::ShowBestLap(const std::shared_ptr<Timing::PerformerDriverVO>& performer) {
    // A performer of another kind, or null, becomes null in the cast and is still passed on, so
    // the banner is told about it.
    if (auto* banner = bestLapPerformerComponent_.Get())
        banner->SetBestLap(std::dynamic_pointer_cast<Timing::BestLapPerfomerDriverVO>(performer));
}

void ToasterContainerComponent::CommitProperties() {
    UIComponent::CommitProperties();
    if (created_) return;
    // Set before the attempt, so a prototype that cannot be made is not tried again at each later
    // validation.
    created_ = true;
    engine::GameObject* made = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(ToasterPrototype, &gameObject());
    if (!made) return;
    toaster_ = made->GetComponent<ToasterComponent>();
    // Raised after toaster_ is stored, so listeners can call Toaster() at once. Nothing is raised
    // when no object was made.
    OnToasterInitialised.Invoke();
}

} // namespace Korvane::Toaster
