// The registered prototypes of the footer's notifications: a card per kind for the feed and for an
// accordion group, a compact card per kind for the collapsed toaster's alert, the accordion group
// cards, the feed, the alert view and the new-notifications button.
#pragma once

namespace Korvane::Notification::NotificationPrototypes {

inline constexpr const char* TeamRadioCard = "Notifications.TeamRadioCard";
inline constexpr const char* OtherRCMCard = "Notifications.OtherRCMCard";
inline constexpr const char* DRSRCMCard = "Notifications.DRSRCMCard";
inline constexpr const char* FlagRCMCard = "Notifications.FlagRCMCard";
inline constexpr const char* SafetyCarRCMCard = "Notifications.SafetyCarRCMCard";
inline constexpr const char* RaceAccordionCard = "Notifications.RaceAccordionCard";
inline constexpr const char* QualifyingAccordionCard = "Notifications.QualifyingAccordionCard";
inline constexpr const char* TeamRadioAlert = "Notifications.TeamRadioAlert";
inline constexpr const char* OtherRCMAlert = "Notifications.OtherRCMAlert";
inline constexpr const char* DRSRCMAlert = "Notifications.DRSRCMAlert";
inline constexpr const char* FlagRCMAlert = "Notifications.FlagRCMAlert";
inline constexpr const char* SafetyCarRCMAlert = "Notifications.SafetyCarRCMAlert";
inline constexpr const char* Feed = "Notifications.Feed";
inline constexpr const char* Alert = "Notifications.Alert";
inline constexpr const char* NewNotifications = "Notifications.NewNotifications";

void Register();

} // namespace Korvane::Notification::NotificationPrototypes
