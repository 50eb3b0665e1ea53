// The expanded toaster's scrolling feed: one card per notification, by the notification's exact
// class (accordion groups get group cards), in time order when its data group orders by time, with
// its scroll reported so the footer can hold back new notifications while the user reads.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/components/StructuredBehaviour.h"
#include "pages/footer/notifications/ExactClassPrototypes.h"
#include "playback/notifications/NotificationDataVO.h"
#include "ui/data/DataGroup.h"
#include "ui/data/VerticalDataGroupByTime.h"

#include <memory>

namespace engine {
class Tween;
} // namespace engine

namespace Korvane::Notification {

class NotificationFeedComponent : public Quillory::Common::Behaviour::StructuredBehaviour {
public:
    using DataGroup = Quillory::Sprigo::UI::Component::Data::DataGroup;
    using AlignOrder = Quillory::Sprigo::UI::Component::Data::AlignOrder;

    engine::Event<float> OnScrollValueChanged;
    engine::Event<float> OnScrollPositionChanged;

    engine::Ref<DataGroup> feedContentDataGroup;
    std::string RaceAccordionCardItemRendererPrototype;
    std::string QualifyingAccordionCardItemRendererPrototype;
    std::string TeamRadioCardItemRendererPrototype;
    std::string OtherRCMCardItemRendererPrototype;
    std::string DRSRCMCardItemRendererPrototype;
    std::string FlagRCMCardItemRendererPrototype;
    std::string SafetyCarRCMCardItemRendererPrototype;

    void SetNotificationData(const NotificationList& items);
    void SetFeedScrollValue(float value);
    // Tweened, a second for the whole height, in-out cubic.
    void ScrollTo(float value);
    void SetNotificationOrder(AlignOrder order);
    void ShowNotifications() { SetRenderersVisible(true); }
    void HideNotifications() { SetRenderersVisible(false); }

    std::string PrototypeOf(const DataGroup::ValueObjectPtr& item) const;
    engine::ScrollRect* ScrollView() const { return feedScrollView_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleScrollValueChanged(engine::Vector2 position);
    void SetRenderersVisible(bool visible);

    engine::Ref<engine::ScrollRect> feedScrollView_;
    engine::Ref<engine::RectTransform> feedContentRect_;
    ExactClassPrototypes prototypeMap_;
    std::shared_ptr<engine::Tween> scroll_;
};

// The small feed inside one accordion group card.
class AccordionFeedComponent : public Quillory::Common::Behaviour::StructuredBehaviour {
public:
    engine::Ref<Quillory::Sprigo::UI::Component::Data::DataGroup> feedContentDataGroup;
    std::string TeamRadioCardItemRendererPrototype;
    std::string OtherRCMCardItemRendererPrototype;
    std::string DRSRCMCardItemRendererPrototype;
    std::string FlagRCMCardItemRendererPrototype;
    std::string SafetyCarRCMCardItemRendererPrototype;

    void SetNotificationData(const NotificationList& items);

protected:
    void Awake() override;

private:
    ExactClassPrototypes prototypeMap_;
};

// Gives a data group a notification list, logging rather than throwing what goes wrong.
void SetNotificationSource(Quillory::Sprigo::UI::Component::Data::DataGroup* group, const NotificationList& items,
                           const std::string& owner);

} // namespace Korvane::Notification
