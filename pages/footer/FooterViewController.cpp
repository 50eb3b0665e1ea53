/*
 * Turns feed snapshots and footer messages into changes of the view model. A snapshot with an
 * unseen topic sends a build request that carries the data held so far, and the response handler
 * writes the result back. A new notification list also leads to a choice of alert, which a timer
 * on Runner clears later. The first weather result starts one endless rotation, which reads the
 * view model again after each wait, so later results need only replace the data. Without a
 * ViewModel the results and footer messages are dropped.
 */
#include "pages/footer/FooterViewController.h"

#include "engine/core/Log.h"
#include "feed/processor/OmbrixData2.h"
#include "framework/Framework.h"
#include "playback/notifications/BuildNotificationDataCommand.h"

#include <functional>
#include <typeindex>

namespace Korvane {

using Notification::NotificationDataVOPtr;
using Notification::NotificationList;

namespace {

// A topic the snapshot lacks has nothing new to show.
template <class Topic> bool Seen(const std::shared_ptr<Topic>& topic, std::type_index consumer) {
    return !topic || topic->Seen(consumer);
}

// Compares ticks first, then the ID as text, so at equal times "9" ranks above "10".
bool IsNewer(const NotificationDataVOPtr& candidate, const NotificationDataVOPtr& best) {
    if (candidate->Time().Ticks() != best->Time().Ticks()) return candidate->Time().Ticks() > best->Time().Ticks();
    if (candidate->ID != best->ID) return candidate->ID > best->ID;
    const auto hash = std::hash<const void*>{};
    // The hash is of the object's address, so the order of two distinct objects with equal time
    // and ID is arbitrary and may differ between runs.
    return hash(candidate.get()) >= hash(best.get()); // on a full tie the later one wins
}

} // namespace

// Scans the whole list and does not rely on its order; null entries are skipped.
NotificationDataVOPtr FooterViewController::Newest(const FooterViewModel::NotificationListPtr& list) {
    NotificationDataVOPtr newest;
    if (!list) return newest;
    for (const auto& item : *list)
        if (item && (!newest || IsNewer(item, newest))) newest = item;
    return newest;
}

void FooterViewController::HandleCurrentDeltaChangedMessage(const StreamFeeds::CurrentDeltaChangedMessage& message) {
    // Only the exact message type is handled; a message of a derived type is ignored, here and in
    // the handlers below.
    if (typeid(message) != typeid(StreamFeeds::CurrentDeltaChangedMessage) || !message.Delta) return;
    // The controller's own type is the consumer key given to each topic.
    const std::type_index self = typeid(*this);
    const auto& snapshot = message.Delta;
    // One request covers both topics because it takes the whole snapshot. If race control is
    // unseen, team radio is not asked at all.
    if (!Seen(snapshot->RaceControlMessages, self) || !Seen(snapshot->TeamRadio, self))
        UpdateNotificationData(snapshot);
    if (!Seen(snapshot->WeatherData, self)) UpdateWeatherData(snapshot);
}

// Sends the snapshot with the list now held, which is null until a first list was applied. The
// responders keep a bare this, so the controller must still exist when the response arrives.
void FooterViewController::UpdateNotificationData(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
    auto request = Notification::BuildNotificationDataCommandRequest::InstanceOf();
    request->SetKeyframe(snapshot)->SetNotificationData(ViewModel ? ViewModel->NotificationData() : nullptr);
    request->SetResponder([this](const ResponsePtr& response) { UpdateNotificationDataModelResult(response); },
                          [this](const ResponsePtr&) {
                              engine::Log::Error("[{0}] UpdateNotificationDataModelFault", ToString());
                          });
    Dispatcher(request);
}

void FooterViewController::UpdateWeatherData(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
    auto request = Weather::UpdateWeatherDataCommandRequest::InstanceOf();
    request->Keyframe = snapshot;
    // The collection itself exists as long as the view model does; only its source array may be
    // absent.
    request->WeatherData = ViewModel ? ViewModel->WeatherData()->Source() : nullptr;
    request->SetResponder([this](const ResponsePtr& response) { UpdateWeatherDataModelResult(response); },
                          [this](const ResponsePtr&) {
                              engine::Log::Error("[{0}] UpdateWeatherDataModelFault", ToString());
                          });
    Dispatcher(request);
}

void FooterViewController::UpdateNotificationDataModelResult(const ResponsePtr& response) {
    if (!response || !response->Success() || !ViewModel) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected payload ends in the log entry below.
    const auto* items = std::any_cast<std::shared_ptr<NotificationList>>(&response->Data());
    if (!items || !*items) {
        engine::Log::Error("[{0}] UpdateNotificationDataModelResult success=false", ToString());
        return;
    }
    const auto& held = ViewModel->NotificationData();
    // Length alone decides whether there is news: 12 items against 12 held changes nothing. While
    // the view model holds a list back, its own list stays shorter, so each longer result still
    // gets through and refreshes the count.
    if (held && held->size() == (*items)->size()) return;
    // The view model gets its own list object, while the items in it stay shared with the
    // response.
    ViewModel->SetNotificationData(std::make_shared<NotificationList>(**items));
    UpdateCurrentAlert();
}

// Works on the list the view model holds, not on the one that just arrived, so items held back
// raise no alert until their list is applied. The previous alert outlives the current one, which
// keeps an alert that has timed out from being raised again by the next list.
void FooterViewController::UpdateCurrentAlert() {
    const NotificationDataVOPtr newest = Newest(ViewModel->NotificationData());
    const auto& previous = ViewModel->PreviousAlert()->Value();
    const std::string newestId = newest ? newest->ID : std::string();
    if (newestId == (previous ? previous->ID : std::string())) return;
    ViewModel->SetCurrentAlert(newest);
    ViewModel->PreviousAlert()->SetValue(newest);
    Dispatcher(Notification::CurrentAlertChangedMessage::InstanceOf()->SetAlert(newest));
    // The old timer must stop before a new one starts. With alerts at 0 s and 4 s, the first timer
    // would clear the second alert at 6 s; stopped here, the second stays until 10 s.
    if (alertTimer && Runner) Runner->StopThread(alertTimer);
    alertTimer = {};
    if (newest && Runner) alertTimer = Runner->RunThread(ClearCurrentAlert());
}

engine::Routine FooterViewController::ClearCurrentAlert() {
    co_await engine::WaitForSeconds(CollapsedToasterAlertDisplayDuration);
    // Clears only the current alert; the previous one stays as the mark of what was already shown.
    if (ViewModel) ViewModel->SetCurrentAlert(nullptr);
}

void FooterViewController::UpdateWeatherDataModelResult(const ResponsePtr& response) {
    if (!response || !response->Success() || !ViewModel) return;
    const auto* items = std::any_cast<std::shared_ptr<FooterViewModel::WeatherCollection::Array>>(&response->Data());
    if (!items || !*items) {
        engine::Log::Error("[{0}] UpdateWeatherDataModelFault success=false", ToString());
        return;
    }
    ViewModel->SetWeatherData(*items);
    // Started once, at the first weather result; the handle keeps later results from starting a
    // second rotation beside it.
    if (!rotation && Runner) rotation = Runner->RunThread(RotateWeatherData());
}

// Waits at least a second whenever a whole pass found nothing to show, so it never spins.
engine::Routine FooterViewController::RotateWeatherData() {
    size_t i = 0;
    size_t hiddenInARow = 0;
    while (true) {
        // Fetched anew on each round because the array may be replaced during a wait. The local
        // pointer keeps this round's array alive across the wait below.
        const auto items = ViewModel ? ViewModel->WeatherData()->Source() : nullptr;
        if (!items || items->empty()) {
            i = 0;
            co_await engine::WaitForSeconds(1);
            continue;
        }
        // The new array may be shorter than the last one: index 4 with 3 items starts again at 0.
        if (i >= items->size()) i = 0;
        const auto& item = (*items)[i];
        if (item && item->ShouldBeDisplayed()) {
            hiddenInARow = 0;
            // The index counts places in the full array, hidden items included, so readers can use
            // it on the source directly.
            ViewModel->SetWeatherDataDisplayIndex(static_cast<int>(i));
            co_await engine::WaitForSeconds(WeatherElementDisplayDuration);
            ++i;
            continue;
        }
        ++i;
        // With three items, all hidden, the third miss reaches 3 and causes the wait. If only the
        // first is shown, the two misses after it stay below 3 and it comes up again without a
        // pause.
        if (items->size() == 1 || ++hiddenInARow >= items->size()) {
            i = 0;
            hiddenInARow = 0;
            co_await engine::WaitForSeconds(1);
        }
    }
}

void FooterViewController::HandleToggleToasterMessage(const ToasterControlMessage& message) {
    if (typeid(message) != typeid(ToasterControlMessage) || !ViewModel) return;
    switch (message.Control) {
    case ToasterControl::Toggle: ViewModel->SetToasterIsExpanded(!ViewModel->ToasterIsExpanded()); break;
    case ToasterControl::Open: ViewModel->SetToasterIsExpanded(true); break;
    case ToasterControl::Close: ViewModel->SetToasterIsExpanded(false); break;
    }
}

void FooterViewController::HandleToggleScrubberMessage(const ScrubberControlMessage& message) {
    if (typeid(message) != typeid(ScrubberControlMessage) || !ViewModel) return;
    // There is no open or close form for the scrubber: each message flips the state.
    ViewModel->SetScrubberIsExpanded(!ViewModel->ScrubberIsExpanded());
}

void FooterViewController::HandleNotificationFeedScrollValueChangedMessage(
    const NotificationFeedScrollValueChangedMessage& message) {
    if (typeid(message) != typeid(NotificationFeedScrollValueChangedMessage) || !ViewModel) return;
    ViewModel->SetNotificationFeedScrollValue(message.ScrollValue);
}

void FooterViewController::HandleNotificationFeedScrollPositionChangedMessage(
    const NotificationFeedScrollPositionChangedMessage& message) {
    if (typeid(message) != typeid(NotificationFeedScrollPositionChangedMessage) || !ViewModel) return;
    // This position also decides whether the view model applies or holds back the next list while
    // the toaster is open.
    ViewModel->SetNotificationFeedScrollPosition(message.Position);
}

void FooterViewController::HandleShowNewNotificationsClickedMessage(const ShowNewNotificationsClickedMessage& message) {
    if (typeid(message) != typeid(ShowNewNotificationsClickedMessage) || !ViewModel) return;
    // Only sets a flag. The feed changes when the next built list reaches the view model, which
    // needs a length different from the held one.
    ViewModel->UpdateNotificationFeed();
}

} // namespace Korvane
