/*
 * Creates accordion groups on demand, in rising lap or part order, and fills them from the current
 * notification list. A number beyond the last group adds the groups up to it; one already reached
 * goes to FeedCurrentData, which filters. The returned lists are new, but their groups are shared
 * with the kept list, so a change to a group shows in all of them.
 */
#include "playback/accordion/ToasterNotificationViewModel.h"

namespace Korvane::Accordion {

std::shared_ptr<Notification::NotificationList>
ToasterNotificationViewModel::NotificationsOf(std::optional<int> lap) const {
    if (!_notificationData) return nullptr;
    auto matching = std::make_shared<Notification::NotificationList>();
    for (const auto& item : *_notificationData)
        if (item && item->Lap() == lap) matching->push_back(item);
    // No match gives null, not an empty list; FeedAccordionVO relies on this to skip such groups.
    return matching->empty() ? nullptr : matching;
}

std::shared_ptr<AccordionList>
ToasterNotificationViewModel::GenerateAccordionVO(StreamFeeds::SessionType sessionType,
                                                  std::optional<int> number, bool isScrubbing) {
    if (!number) return nullptr;
    const int last =
        _accordionNotificationData.empty() ? 0 : _accordionNotificationData.back()->Lap().value_or(0);
    if (last >= *number) return FeedCurrentData(*number);
    // Fills gaps as well: with last 3 and number 5, groups 4 and 5 are made. Since number is above
    // last here, the kept list cannot be empty after the loop, which the back() call needs.
    for (int n = last + 1; n <= *number; ++n) {
        bool exists = false;
        for (const auto& group : _accordionNotificationData)
            exists = exists || group->Lap() == n;
        if (exists) continue;
        AccordionVOPtr group;
        if (sessionType == StreamFeeds::SessionType::Qualifying)
            group = std::make_shared<QualifyingAccordionVO>();
        else
            group = std::make_shared<RaceAccordionVO>();
        group->SetLap(n);
        group->SetReplay(true);
        group->SetNotificationData(NotificationsOf(n));
        _accordionNotificationData.push_back(group);
    }
    _accordionNotificationData.back()->SetExpanded(!isScrubbing);
    return std::make_shared<AccordionList>(_accordionNotificationData);
}

std::shared_ptr<AccordionList> ToasterNotificationViewModel::FeedCurrentData(int number) {
    if (_accordionNotificationData.empty()) return nullptr;
    auto shown = std::make_shared<AccordionList>();
    for (const auto& group : _accordionNotificationData)
        if (group->Lap() && *group->Lap() <= number) shown->push_back(group);
    // Empties the shared group itself, so the kept list loses these notifications too until
    // FeedAccordionVO sets them again.
    if (!shown->empty()) shown->back()->SetNotificationData(nullptr);
    return shown;
}

void ToasterNotificationViewModel::FeedAccordionVO(std::optional<int> number) {
    // The number only has to be present; every group with matching notifications is refilled, and
    // the others keep what they have.
    if (!number) return;
    for (const auto& group : _accordionNotificationData)
        if (auto items = NotificationsOf(group->Lap())) group->SetNotificationData(items);
}

void ToasterNotificationViewModel::SetExpandedState(bool isScrubbing, int currentLapOrSessionPart) {
    if (isScrubbing) return;
    for (const auto& group : _accordionNotificationData)
        if (group->Lap() == currentLapOrSessionPart) {
            group->SetExpanded(true);
            return;
        }
}

} // namespace Korvane::Accordion
