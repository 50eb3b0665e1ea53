// What the footer shows: the notification list (held back while the user reads an open, scrolled feed),
// the toaster and scrubber states, the current alert and the weather rotation. The footer views read it
// and listen to its events; FooterViewController is the only writer.
#pragma once

#include "engine/core/Event.h"
#include "framework/collections/ValueObjectCollection.h"
#include "framework/models/AbstractModel.h"
#include "framework/values/BindableObject.h"
#include "playback/notifications/NotificationDataVO.h"
#include "playback/weather/WeatherDataVO.h"

#include <memory>

namespace Korvane {

// Plain values are set through Change, which gets the field, the new value and the event that
// belongs to it. The weather collection and the index and alert holders are made with the model
// and never replaced, only their contents, so a listener can bind to them once.
class FooterViewModel : public Quillory::Common::Model::AbstractModel {
public:
    using NotificationListPtr = std::shared_ptr<Notification::NotificationList>;
    using WeatherCollection = Quillory::Common::Model::Collections::ValueObjectCollection<Weather::WeatherDataVO>;
    using IndexHolder = Quillory::Common::Model::VO::BindableObject<int>;
    using AlertHolder = Quillory::Common::Model::VO::BindableObject<Notification::NotificationDataVOPtr>;

    // Raised when a list is applied; a list held back only changes the number of new
    // notifications.
    engine::Event<const NotificationListPtr&> OnNotificationDataChanged;
    engine::Event<bool> OnToasterIsExpandedChanged;
    engine::Event<float> OnNotificationFeedScrollValueChanged;
    engine::Event<float> OnNotificationFeedScrollPositionChanged;
    engine::Event<int> OnNumberOfNewNotificationsChanged;
    engine::Event<bool> OnScrubberIsExpandedChanged;
    // Belongs to Scrubbing, not to the expanded state, which has its own event above.
    engine::Event<bool> OnScrubberStateChanged;

    // Below this feed position new notifications are shown at once.
    static constexpr float AutoUpdateNotificationFeedScrollThreshold = 50;

    // Null until a first list is applied.
    const NotificationListPtr& NotificationData() const { return notificationData; }
    void SetNotificationData(NotificationListPtr list);

    float NotificationFeedScrollValue() const { return notificationFeedScrollValue; }
    void SetNotificationFeedScrollValue(float value);
    float NotificationFeedScrollPosition() const { return notificationFeedScrollPosition; }
    // Stored as given, unlike the scroll value, which is clamped to 0 to 1.
    void SetNotificationFeedScrollPosition(float value) {
        Change(notificationFeedScrollPosition, value, OnNotificationFeedScrollPositionChanged);
    }
    bool ScrubberIsExpanded() const { return scrubberIsExpanded; }
    void SetScrubberIsExpanded(bool value) { Change(scrubberIsExpanded, value, OnScrubberIsExpandedChanged); }
    bool ToasterIsExpanded() const { return toasterIsExpanded; }
    void SetToasterIsExpanded(bool value) { Change(toasterIsExpanded, value, OnToasterIsExpandedChanged); }
    bool Scrubbing() const { return scrubbing; }
    void SetScrubbing(bool value) { Change(scrubbing, value, OnScrubberStateChanged); }
    int NumberOfNewNotifications() const { return numberOfNewNotifications; }
    // With the toaster closed this is true at every position. With it open, position 49 still
    // updates at once and position 50 holds the list back.
    bool AutoUpdateNotificationFeed() const {
        return !toasterIsExpanded || notificationFeedScrollPosition < AutoUpdateNotificationFeedScrollThreshold;
    }

    const std::shared_ptr<WeatherCollection>& WeatherData() const { return weatherData; }
    // Swaps the array inside the collection and leaves the display index as it is, so an index set
    // for a longer array can lie past the end until the rotation sets the next one.
    FooterViewModel& SetWeatherData(std::shared_ptr<WeatherCollection::Array> items) {
        weatherData->SetSource(std::move(items));
        return *this;
    }
    const std::shared_ptr<IndexHolder>& WeatherDataDisplayIndex() const { return weatherDataDisplayIndex; }
    // Not checked against the array; the caller passes an index that is valid for the current
    // source.
    FooterViewModel& SetWeatherDataDisplayIndex(int index) {
        weatherDataDisplayIndex->SetValue(index);
        return *this;
    }
    const std::shared_ptr<AlertHolder>& CurrentAlert() const { return currentAlert; }
    // Has no setter of its own: the controller writes through the holder.
    const std::shared_ptr<AlertHolder>& PreviousAlert() const { return previousAlert; }
    // Null means no alert is shown. The previous alert is not touched.
    FooterViewModel& SetCurrentAlert(Notification::NotificationDataVOPtr alert) {
        currentAlert->SetValue(std::move(alert));
        return *this;
    }
    // The next list is applied whatever the toaster and scroll state.
    void UpdateNotificationFeed() { updateNotificationFeed = true; }

private:
    // Private because the number follows from the held and the arriving list; SetNotificationData
    // alone changes it.
    void SetNumberOfNewNotifications(int value) {
        Change(numberOfNewNotifications, value, OnNumberOfNewNotificationsChanged);
    }

    float notificationFeedScrollPosition = 0;
    NotificationListPtr notificationData;
    float notificationFeedScrollValue = 0;
    bool scrubberIsExpanded = false;
    std::shared_ptr<WeatherCollection> weatherData = WeatherCollection::InstanceOf();
    std::shared_ptr<IndexHolder> weatherDataDisplayIndex = IndexHolder::InstanceOf(0);
    // Works for one list: set on request or by a shorter list, and cleared as soon as a list is
    // applied.
    bool updateNotificationFeed = false;
    bool toasterIsExpanded = false;
    bool scrubbing = false;
    int numberOfNewNotifications = 0;
    std::shared_ptr<AlertHolder> currentAlert = AlertHolder::InstanceOf();
    // The last alert raised, kept after currentAlert is cleared so that the same one is not raised
    // twice.
    std::shared_ptr<AlertHolder> previousAlert = AlertHolder::InstanceOf();
};

} // namespace Korvane
