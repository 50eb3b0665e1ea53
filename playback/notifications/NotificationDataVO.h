// A footer notification (a team-radio capture, a race control message, an accordion group): a time and
// the lap (race) or session part (qualifying) it belongs to; and the message of a new current alert.
#pragma once

#include "engine/core/Event.h"
#include "feed/processor/OmbrixData2.h"
#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "framework/messages/Message.h"
#include "framework/values/TimeEnabledValueObject.h"

#include <optional>
#include <vector>

namespace Korvane::Notification {

class NotificationDataVO : public Quillory::Common::Model::VO::TimeEnabledValueObject {
public:
    engine::Event<std::optional<int>> OnLapChanged;

    std::optional<int> Lap() const { return _lap; }
    NotificationDataVO& SetLap(std::optional<int> value) {
        Change(_lap, value, OnLapChanged);
        return *this;
    }

private:
    std::optional<int> _lap;
};

using NotificationDataVOPtr = std::shared_ptr<NotificationDataVO>;
using NotificationList = std::vector<NotificationDataVOPtr>;

// Base of the notification requests: the snapshot and the list built last time.
class NotificationDataCommandRequest : public Commands::CommandRequest {
public:
    std::shared_ptr<StreamFeeds::OmbrixData2> Keyframe;
    std::shared_ptr<NotificationList> NotificationData;
};

// A concrete notification request R: InstanceOf() and the setters, answering R.
template <class R>
class NotificationDataRequestOf : public Commands::RequestOf<R, NotificationDataCommandRequest> {
public:
    auto SetKeyframe(std::shared_ptr<StreamFeeds::OmbrixData2> value) {
        return this->Set(this->Keyframe, std::move(value));
    }
    auto SetNotificationData(std::shared_ptr<NotificationList> value) {
        return this->Set(this->NotificationData, std::move(value));
    }
};

class CurrentAlertChangedMessage : public Messaging::MessageOf<CurrentAlertChangedMessage> {
public:
    auto SetAlert(NotificationDataVOPtr alert) { return Set(Alert, std::move(alert)); }
    NotificationDataVOPtr Alert;
};

} // namespace Korvane::Notification
