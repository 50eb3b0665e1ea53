/*
 * Draws one accordion group as a card and keeps it in step with that group. A click on the header
 * flips the group's expanded flag; the group's events lead back here and invalidate the card, and
 * PopulateUI sets heading, count, chevron and body. The notifications themselves go to the nested
 * feed as soon as they change, apart from that redraw. The two subclasses differ only in the
 * heading.
 */
#include "pages/footer/notifications/AccordionCardItemRenderer.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "pages/footer/notifications/NotificationFeedComponent.h"

namespace Korvane::Notification {

namespace {

// Returns the first object of that name in the engine's order, or null. The search goes through
// RectTransforms, so an object without one is not found.
engine::GameObject* FindChild(engine::GameObject& root, const std::string& name) {
    for (auto* each : root.GetComponentsInChildren<engine::RectTransform>(true))
        if (each->gameObject().name() == name) return &each->gameObject();
    return nullptr;
}

} // namespace

void AccordionCardItemRenderer::Awake() {
    resourceBundle_ = "Components";
    ItemRenderer::Awake();
}

void AccordionCardItemRenderer::CollectComponents() {
    ItemRenderer::CollectComponents();
    if (auto* header = FindChild(gameObject(), "Header")) {
        header_ = header->GetComponent<engine::Button>();
        // The click belongs to the card and not to the bound item: it is added here and removed in
        // OnDestroy, while AddListeners and RemoveListeners follow the item.
        if (auto* button = header_.Get()) button->onClick.AddListener(this, &AccordionCardItemRenderer::HandleHeaderClick);
    }
    if (auto* title = FindChild(gameObject(), "Title")) title_ = title->GetComponent<engine::Text>();
    if (auto* count = FindChild(gameObject(), "Count")) count_ = count->GetComponent<engine::Text>();
    if (auto* chevron = FindChild(gameObject(), "Chevron")) chevron_ = &engine::RectOf(*chevron);
    body_ = FindChild(gameObject(), "Body");
    feed_ = gameObject().GetComponentInChildren<AccordionFeedComponent>(true);
}

void AccordionCardItemRenderer::OnDestroy() {
    if (auto* button = header_.Get()) button->onClick.RemoveListener(this, &AccordionCardItemRenderer::HandleHeaderClick);
    ItemRenderer::OnDestroy();
}

void AccordionCardItemRenderer::AddListeners(const ValueObjectPtr& item) {
    if (auto group = std::dynamic_pointer_cast<Accordion::AccordionVO>(item)) {
        group->OnNotificationDataChanged.AddListener(this, &AccordionCardItemRenderer::HandleNotificationDataChanged);
        group->OnExpandedChanged.AddListener(this, &AccordionCardItemRenderer::HandleExpandedChanged);
        // Replays the notifications the group already holds, so a newly bound card does not have
        // to wait for the next change.
        HandleNotificationDataChanged(group->NotificationData());
    }
}

void AccordionCardItemRenderer::RemoveListeners(const ValueObjectPtr& item) {
    if (auto group = std::dynamic_pointer_cast<Accordion::AccordionVO>(item)) {
        group->OnNotificationDataChanged.RemoveListener(this, &AccordionCardItemRenderer::HandleNotificationDataChanged);
        group->OnExpandedChanged.RemoveListener(this, &AccordionCardItemRenderer::HandleExpandedChanged);
    }
}

// Changes only the group. The card follows through HandleExpandedChanged, the same path as a
// change made elsewhere.
void AccordionCardItemRenderer::HandleHeaderClick() {
    if (auto group = Group()) group->SetExpanded(!group->IsExpanded());
}

// A null list is passed on as an empty one, so the feed does not keep old entries. The redraw is
// needed for the count in the header.
void AccordionCardItemRenderer::HandleNotificationDataChanged(const std::shared_ptr<NotificationList>& items) {
    if (auto* feed = feed_.Get()) feed->SetNotificationData(items ? *items : NotificationList{});
    Invalidate();
}

// Also covers a card without a group: the title is empty, the count is 0 and the body is closed.
void AccordionCardItemRenderer::PopulateUI() {
    const auto group = Group();
    const bool open = group && group->IsExpanded();
    // A group may have no number, so it is tested before it is unwrapped for the heading.
    if (auto* title = title_.Get()) title->SetText(group && group->Lap() ? Heading(*group->Lap()) : std::string());
    if (auto* count = count_.Get()) {
        const std::size_t items = group && group->NotificationData() ? group->NotificationData()->size() : 0;
        // Without a localisation controller there is no pattern to fill, and the bare number is
        // shown, such as "3".
        count->SetText(LocalisationController ? engine::Format(Localise("Components.Notifications.Count"), items)
                                              : std::to_string(items));
    }
    // Half a turn about z flips the chevron while the card is open.
    if (auto* chevron = chevron_.Get()) chevron->SetLocalEulerAngles({0, 0, open ? 180.0f : 0.0f});
    if (auto* body = body_.Get()) body->SetActive(open);
}

std::string RaceAccordionCardItemRenderer::Heading(int number) const {
    return LocalisationController ? engine::Format(Localise("Components.Notifications.Lap"), number)
                                  : std::to_string(number);
}

// Falls back to the bare number like the race card, but uses the pattern for a qualifying part.
std::string QualifyingAccordionCardItemRenderer::Heading(int number) const {
    return LocalisationController ? engine::Format(Localise("Components.Notifications.Part"), number)
                                  : std::to_string(number);
}

} // namespace Korvane::Notification
