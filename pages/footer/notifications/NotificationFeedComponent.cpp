/*
 * Turns a list of notifications into cards inside a data group and reports how far the user has
 * scrolled. Awake gives the data group a function that picks a prototype name for an item from the
 * class map, and SetNotificationData then passes the list on, so the group must be assigned before
 * Awake runs. The scroll view is driven either at once or by a tween, and its movements come back
 * as two events. The smaller feed inside a group card uses the same map and the same source
 * helper, but has no scrolling.
 */
#include "pages/footer/notifications/NotificationFeedComponent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "playback/accordion/ToasterNotificationViewModel.h"
#include "playback/rcm/RCMDataVO.h"
#include "playback/teamradio/TeamRadioDataVO.h"

#include <cmath>
#include <exception>

namespace Korvane::Notification {

using Quillory::Sprigo::UI::Component::Data::VerticalDataGroupByTime;

void SetNotificationSource(Quillory::Sprigo::UI::Component::Data::DataGroup* group, const NotificationList& items,
                           const std::string& owner) {
    if (!group) return;
    try {
        // The list is copied into the group's own source type inside the try, so an exception from
        // the copy is logged just like one from the group. An empty list still goes through and
        // replaces the source with an empty one.
        Quillory::Sprigo::UI::Component::Data::DataGroup::DataSource source(items.begin(), items.end());
        group->SetDataSource(source);
    } catch (const std::exception& error) {
        engine::Log::Warning("[{0}] NotificationData {1}", owner, error.what());
    }
}

// The scroll view is looked up on this component's own object, and without one the scroll methods
// do nothing. The data group gets its prototype function here only.
void NotificationFeedComponent::Awake() {
    feedScrollView_ = gameObject().GetComponent<engine::ScrollRect>();
    if (auto* scroll = feedScrollView_.Get())
        scroll->onValueChanged.AddListener(this, &NotificationFeedComponent::HandleScrollValueChanged);
    if (auto* group = feedContentDataGroup.Get()) {
        group->ItemRendererFunction = [this](const DataGroup::ValueObjectPtr& item) { return PrototypeOf(item); };
        feedContentRect_ = &engine::RectOf(group->gameObject());
    }
    // Car events and other race control notes share one prototype but need an entry each, because
    // the lookup goes by exact class.
    prototypeMap_.Clear();
    prototypeMap_.Map<Accordion::RaceAccordionVO>(RaceAccordionCardItemRendererPrototype)
        .Map<Accordion::QualifyingAccordionVO>(QualifyingAccordionCardItemRendererPrototype)
        .Map<TeamRadio::TeamRadioDataVO>(TeamRadioCardItemRendererPrototype)
        .Map<RCM::CarEventRCMDataVO>(OtherRCMCardItemRendererPrototype)
        .Map<RCM::DRSRCMDataVO>(DRSRCMCardItemRendererPrototype)
        .Map<RCM::FlagRCMDataVO>(FlagRCMCardItemRendererPrototype)
        .Map<RCM::OtherRCMDataVO>(OtherRCMCardItemRendererPrototype)
        .Map<RCM::SafetyCarRCMDataVO>(SafetyCarRCMCardItemRendererPrototype);
    StructuredBehaviour::Awake();
}

void NotificationFeedComponent::OnDestroy() {
    if (auto* scroll = feedScrollView_.Get())
        scroll->onValueChanged.RemoveListener(this, &NotificationFeedComponent::HandleScrollValueChanged);
    // The tween is stopped before the base class tears down, so it no longer moves the scroll
    // view.
    if (scroll_) scroll_->Kill();
    StructuredBehaviour::OnDestroy();
}

std::string NotificationFeedComponent::PrototypeOf(const DataGroup::ValueObjectPtr& item) const {
    return prototypeMap_.Of(item);
}

void NotificationFeedComponent::SetNotificationData(const NotificationList& items) {
    SetNotificationSource(feedContentDataGroup.Get(), items, gameObject().name());
}

void NotificationFeedComponent::SetFeedScrollValue(float value) {
    if (auto* scroll = feedScrollView_.Get()) scroll->SetVerticalNormalizedPosition(value);
}

void NotificationFeedComponent::ScrollTo(float value) {
    auto* scroll = feedScrollView_.Get();
    if (!scroll) return;
    // A scroll still under way is stopped first, otherwise two tweens would write the same
    // position in turn.
    if (scroll_) scroll_->Kill();
    // The distance in normalised units doubles as the seconds: going from 1.0 to 0.25 takes 0.75
    // s, and a target equal to the current position gives 0.
    const float duration = std::abs(value - scroll->verticalNormalizedPosition());
    // The lambdas hold a Ref instead of the raw pointer, so each step can check that the scroll
    // view still exists.
    engine::Ref<engine::ScrollRect> target(scroll);
    scroll_ = engine::Tween::To<float>(
        [target] { return target ? target->verticalNormalizedPosition() : 0.0f; },
        [target](float v) {
            if (target) target->SetVerticalNormalizedPosition(v);
        },
        value, duration);
    scroll_->SetEase(engine::Ease::InOutCubic).SetLink(*this);
}

void NotificationFeedComponent::SetNotificationOrder(AlignOrder order) {
    // A null group or one that doesn't order by time fails the cast, and the call has no effect.
    if (auto* group = dynamic_cast<VerticalDataGroupByTime*>(feedContentDataGroup.Get())) group->SetAlignment(order);
}

void NotificationFeedComponent::SetRenderersVisible(bool visible) {
    auto* group = feedContentDataGroup.Get();
    if (!group) return;
    // Reaches the renderers that exist at the time of the call and skips null entries.
    for (auto* renderer : group->ItemRenderers)
        if (renderer) renderer->SetIsVisible(visible);
}

void NotificationFeedComponent::HandleScrollValueChanged(engine::Vector2 position) {
    // The scroll view's own value goes out first, then the content's anchored y. The second is
    // sent only if Awake found a data group.
    OnScrollValueChanged.Invoke(position.y);
    if (auto* content = feedContentRect_.Get()) OnScrollPositionChanged.Invoke(content->anchoredPosition().y);
}

void AccordionFeedComponent::Awake() {
    // The two accordion classes have no entry here, since this feed already sits inside a group
    // card.
    prototypeMap_.Clear();
    prototypeMap_.Map<TeamRadio::TeamRadioDataVO>(TeamRadioCardItemRendererPrototype)
        .Map<RCM::CarEventRCMDataVO>(OtherRCMCardItemRendererPrototype)
        .Map<RCM::DRSRCMDataVO>(DRSRCMCardItemRendererPrototype)
        .Map<RCM::FlagRCMDataVO>(FlagRCMCardItemRendererPrototype)
        .Map<RCM::OtherRCMDataVO>(OtherRCMCardItemRendererPrototype)
        .Map<RCM::SafetyCarRCMDataVO>(SafetyCarRCMCardItemRendererPrototype);
    if (auto* group = feedContentDataGroup.Get())
        group->ItemRendererFunction = [this](const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) {
            return prototypeMap_.Of(item);
        };
    StructuredBehaviour::Awake();
}

void AccordionFeedComponent::SetNotificationData(const NotificationList& items) {
    SetNotificationSource(feedContentDataGroup.Get(), items, gameObject().name());
}

} // namespace Korvane::Notification
