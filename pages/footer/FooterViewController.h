// Keeps FooterViewModel current: rebuilds the notification list when the race control or team radio
// of a snapshot is new to it, picks the newest notification as the alert for 6 s, rebuilds the weather
// when its topic is new and rotates through the weather items, 4 s each; and applies the footer's own
// toaster, scrubber and feed messages. A singleton of the session page. Main thread only.
#pragma once

#include "engine/core/Routine.h"
#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "framework/Framework.h"
#include "framework/commands/CommandResponse.h"
#include "framework/contexts/IRunner.h"
#include "framework/mvc/Controller.h"
#include "pages/footer/FooterViewModel.h"
#include "pages/page/PageMessages.h"

#include <memory>

namespace Korvane {

class FooterViewController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(Runner, ViewModel),
                      VELLOCH_HANDLERS(HandleCurrentDeltaChangedMessage, HandleToggleToasterMessage,
                                       HandleToggleScrubberMessage,
                                       HandleNotificationFeedScrollValueChangedMessage,
                                       HandleNotificationFeedScrollPositionChangedMessage,
                                       HandleShowNewNotificationsClickedMessage))

public:
    static constexpr float CollapsedToasterAlertDisplayDuration = 6;
    static constexpr float WeatherElementDisplayDuration = 4;

    engine::Ref<Contexts::IRunner> Runner;
    std::shared_ptr<FooterViewModel> ViewModel;

    // The newest of the list by time, then ID (ordinal), then hash; none for an empty or absent list.
    static Notification::NotificationDataVOPtr Newest(const FooterViewModel::NotificationListPtr& list);

private:
    using ResponsePtr = Commands::CommandResponsePtr;

    void HandleCurrentDeltaChangedMessage(const StreamFeeds::CurrentDeltaChangedMessage& message);
    void HandleToggleToasterMessage(const ToasterControlMessage& message);
    void HandleToggleScrubberMessage(const ScrubberControlMessage& message);
    void HandleNotificationFeedScrollValueChangedMessage(const NotificationFeedScrollValueChangedMessage& message);
    void HandleNotificationFeedScrollPositionChangedMessage(
        const NotificationFeedScrollPositionChangedMessage& message);
    void HandleShowNewNotificationsClickedMessage(const ShowNewNotificationsClickedMessage& message);

    void UpdateNotificationData(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot);
    void UpdateWeatherData(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot);
    void UpdateNotificationDataModelResult(const ResponsePtr& response);
    void UpdateWeatherDataModelResult(const ResponsePtr& response);
    void UpdateCurrentAlert();
    engine::Routine ClearCurrentAlert();
    engine::Routine RotateWeatherData();

    engine::RoutineHandle rotation;
    engine::RoutineHandle alertTimer;
};

} // namespace Korvane
