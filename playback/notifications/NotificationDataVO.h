// A footer notification (a team-radio capture, a race control message, an accordion group): a time and
// the lap (race) or session part (qualifying) it belongs to; and the message of a new current alert.
#pragma once

#include "engine/core/Event.h"
#include "feed/processor/OmbrixData2.h"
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
        if (value == _lap) return *this;
        _lap = value;
        OnLapChanged.Invoke(value);
        return *this;
    }

private:
    std::optional<int> _lap;
};

using NotificationDataVOPtr = std::shared_ptr<NotificationDataVO>;
using NotificationList = std::vector<NotificationDataVOPtr>;

// Base of the notification requests: the snapshot and the list built last time.
class NotificationDataCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    std::shared_ptr<StreamFeeds::OmbrixData2> Keyframe;
    std::shared_ptr<NotificationList> NotificationData;

    NotificationDataCommandRequest& SetKeyframe(std::shared_ptr<StreamFeeds::OmbrixData2> value) {
        if (value != Keyframe) Keyframe = std::move(value);
        return *this;
    }
    NotificationDataCommandRequest& SetNotificationData(std::shared_ptr<NotificationList> value) {
        NotificationData = std::move(value);
        return *this;
    }
};

class CurrentAlertChangedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<CurrentAlertChangedMessage> InstanceOf() {
        return std::make_shared<CurrentAlertChangedMessage>();
    }
    std::shared_ptr<CurrentAlertChangedMessage> SetAlert(NotificationDataVOPtr alert) {
        Alert = std::move(alert);
        return SharedFrom(this);
    }
    NotificationDataVOPtr Alert;
};

} // namespace Korvane::Notification
