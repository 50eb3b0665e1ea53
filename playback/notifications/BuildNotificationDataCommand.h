// The footer's whole notification list from a snapshot: the team-radio items, then the race control
// items, each through its own update command.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/GenericCommand.h"
#include "playback/notifications/NotificationDataVO.h"

namespace Korvane::Notification {

class BuildNotificationDataCommandRequest
    : public NotificationDataRequestOf<BuildNotificationDataCommandRequest> {};

// Answers a std::shared_ptr<NotificationList>; fails when either sub-command does.
class BuildNotificationDataCommand : public Commands::Generic::Command<BuildNotificationDataCommandRequest> {
public:
    void Execute(const std::shared_ptr<BuildNotificationDataCommandRequest>& request) override;

private:
    void BuildRaceControl(const std::shared_ptr<BuildNotificationDataCommandRequest>& request);

    std::shared_ptr<NotificationList> _built = std::make_shared<NotificationList>();
    bool _teamRadioAnswered = false;
    bool _raceControlAnswered = false;
};

} // namespace Korvane::Notification
