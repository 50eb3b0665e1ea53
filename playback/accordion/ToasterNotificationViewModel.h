// The toaster's notifications grouped into one accordion entry per race lap or qualifying part. Groups
// are made once per lap or part and kept; going back in time only filters what is returned.
#pragma once

#include "feed/topics/SessionType.h"
#include "framework/models/AbstractModel.h"
#include "playback/notifications/NotificationDataVO.h"

namespace Korvane::Accordion {

class AccordionVO : public Notification::NotificationDataVO {
public:
    engine::Event<const std::shared_ptr<Notification::NotificationList>&> OnNotificationDataChanged;
    engine::Event<bool> OnExpandedChanged;
    engine::Event<bool> OnReplayStateChanged;

    const std::shared_ptr<Notification::NotificationList>& NotificationData() const {
        return _notificationData;
    }
    bool IsExpanded() const { return _isExpanded; }
    bool IsReplay() const { return _isReplay; }

    // Each assigns and raises on every call.
    AccordionVO& SetNotificationData(std::shared_ptr<Notification::NotificationList> value) {
        _notificationData = std::move(value);
        OnNotificationDataChanged.Invoke(_notificationData);
        return *this;
    }
    AccordionVO& SetExpanded(bool value) {
        _isExpanded = value;
        OnExpandedChanged.Invoke(value);
        return *this;
    }
    AccordionVO& SetReplay(bool value) {
        _isReplay = value;
        OnReplayStateChanged.Invoke(value);
        return *this;
    }

private:
    std::shared_ptr<Notification::NotificationList> _notificationData;
    bool _isExpanded = false;
    bool _isReplay = false;
};

using AccordionVOPtr = std::shared_ptr<AccordionVO>;
using AccordionList = std::vector<AccordionVOPtr>;

class RaceAccordionVO : public AccordionVO {};
class QualifyingAccordionVO : public AccordionVO {};

class ToasterNotificationViewModel : public Quillory::Common::Model::AbstractModel {
public:
    const AccordionList& AccordionData() const { return _accordionNotificationData; }
    void NotificationData(std::shared_ptr<Notification::NotificationList> value) {
        _notificationData = std::move(value);
    }

    // Groups up to `number` (a new list of them), none without a number.
    std::shared_ptr<AccordionList> GenerateAccordionVO(StreamFeeds::SessionType sessionType,
                                                       std::optional<int> number, bool isScrubbing);
    void FeedAccordionVO(std::optional<int> number);
    void SetExpandedState(bool isScrubbing, int currentLapOrSessionPart);

private:
    std::shared_ptr<Notification::NotificationList> NotificationsOf(std::optional<int> lap) const;
    std::shared_ptr<AccordionList> FeedCurrentData(int number);

    AccordionList _accordionNotificationData;
    std::shared_ptr<Notification::NotificationList> _notificationData;
};

} // namespace Korvane::Accordion
