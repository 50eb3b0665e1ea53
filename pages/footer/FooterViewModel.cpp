/*
 * Decides whether a new notification list replaces the held one or is only counted, and limits the
 * feed's scroll value.
 */
#include "pages/footer/FooterViewModel.h"

#include <algorithm>

namespace Korvane {

void FooterViewModel::SetNotificationData(NotificationListPtr list) {
    if (!list) return;
    // A shorter list must replace the held one, or the count would turn negative: 3 arriving
    // against 8 held gives -5.
    if (notificationData && list->size() < notificationData->size()) updateNotificationFeed = true;
    if (AutoUpdateNotificationFeed() || updateNotificationFeed) {
        notificationData = std::move(list);
        updateNotificationFeed = false;
        OnNotificationDataChanged.Invoke(notificationData);
        SetNumberOfNewNotifications(0);
        return;
    }
    // With 10 held and 13 arriving, 3 are new.
    const int held = notificationData ? static_cast<int>(notificationData->size()) : 0;
    SetNumberOfNewNotifications(static_cast<int>(list->size()) - held);
}

void FooterViewModel::SetNotificationFeedScrollValue(float value) {
    Change(notificationFeedScrollValue, std::clamp(value, 0.0f, 1.0f), OnNotificationFeedScrollValueChanged);
}

} // namespace Korvane
