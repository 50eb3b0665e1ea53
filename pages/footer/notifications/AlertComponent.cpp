/*
 * Shows at most one alert by giving a data group a list of one item or none. Awake maps the alert
 * classes to prototypes, CollectComponents lets the group ask that map, and SetData replaces the
 * list.
 */
#include "pages/footer/notifications/AlertComponent.h"

#include "engine/core/GameObject.h"
#include "pages/footer/notifications/NotificationFeedComponent.h"
#include "playback/rcm/RCMDataVO.h"
#include "playback/teamradio/TeamRadioDataVO.h"

namespace Korvane::Notification {

void AlertComponent::Awake() {
    NavigatorContent::Awake();
    prototypeMap_.Clear();
    // The lookup does not fall back to a base class, so every class needs its own entry, even the
    // three that share the card for other messages.
    prototypeMap_.Map<TeamRadio::TeamRadioDataVO>(TeamRadioAlertPrototype)
        .Map<RCM::CarEventRCMDataVO>(OtherRCMAlertPrototype)
        .Map<RCM::DRSRCMDataVO>(DRSRCMAlertPrototype)
        .Map<RCM::FlagRCMDataVO>(FlagRCMAlertRendererPrototype)
        .Map<RCM::OtherRCMDataVO>(OtherRCMAlertPrototype)
        .Map<RCM::SafetyCarRCMDataVO>(SafetyCarRCMAlertPrototype)
        .Map<RCM::RCMDataVO>(OtherRCMAlertPrototype);
}

void AlertComponent::CollectComponents() {
    NavigatorContent::CollectComponents();
    dataGroup_ = gameObject().GetComponent<Quillory::Sprigo::UI::Component::Data::DataGroup>();
    if (auto* group = dataGroup_.Get())
        group->ItemRendererFunction = [this](const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) {
            return prototypeMap_.Of(item);
        };
}

void AlertComponent::SetData(NotificationDataVOPtr alert) {
    data_ = std::move(alert);
    NotificationList items;
    // With a null alert the list stays empty, which takes the previous card away.
    if (data_) items.push_back(data_);
    SetNotificationSource(dataGroup_.Get(), items, gameObject().name());
}

} // namespace Korvane::Notification
