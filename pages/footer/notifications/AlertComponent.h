// The collapsed toaster's current alert: one card of the alert's exact class (a plain race control
// message takes the card of other messages), or nothing without an alert.
#pragma once

#include "engine/core/Ref.h"
#include "pages/footer/notifications/ExactClassPrototypes.h"
#include "playback/notifications/NotificationDataVO.h"
#include "ui/content/NavigatorContent.h"
#include "ui/data/DataGroup.h"

namespace Korvane::Notification {

class AlertComponent : public Quillory::Sprigo::UI::Component::Content::NavigatorContent {
    VELLOCH_CONFIGURE(NavigatorContent)

public:
    std::string TeamRadioAlertPrototype;
    std::string OtherRCMAlertPrototype;
    std::string DRSRCMAlertPrototype;
    std::string FlagRCMAlertRendererPrototype;
    std::string SafetyCarRCMAlertPrototype;

    const NotificationDataVOPtr& Data() const { return data_; }
    void SetData(NotificationDataVOPtr alert);
    Quillory::Sprigo::UI::Component::Data::DataGroup* Group() const { return dataGroup_.Get(); }

protected:
    void Awake() override;
    void CollectComponents() override;

private:
    NotificationDataVOPtr data_;
    engine::Ref<Quillory::Sprigo::UI::Component::Data::DataGroup> dataGroup_;
    ExactClassPrototypes prototypeMap_;
};

} // namespace Korvane::Notification
