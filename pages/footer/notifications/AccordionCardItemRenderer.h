// The card of one accordion group (a race lap or a qualifying part): a header with the group's
// name and count that opens and closes it, and under it the group's own small feed while open.
#pragma once

#include "engine/core/Ref.h"
#include "playback/accordion/ToasterNotificationViewModel.h"
#include "ui/data/ItemRenderer.h"

namespace engine {
class Button;
class GameObject;
class Text;
class RectTransform;
} // namespace engine

namespace Korvane::Notification {

class AccordionFeedComponent;

class AccordionCardItemRenderer : public Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer {
    VELLOCH_CONFIGURE(ItemRenderer)

public:
    using ValueObjectPtr = Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr;

    Accordion::AccordionVOPtr Group() const { return std::dynamic_pointer_cast<Accordion::AccordionVO>(Data()); }
    // The header's text for a group number.
    virtual std::string Heading(int number) const = 0;

protected:
    void Awake() override;
    void CollectComponents() override;
    void OnDestroy() override;
    void AddListeners(const ValueObjectPtr& item) override;
    void RemoveListeners(const ValueObjectPtr& item) override;
    void PopulateUI() override;

private:
    void HandleHeaderClick();
    void HandleNotificationDataChanged(const std::shared_ptr<NotificationList>& items);
    void HandleExpandedChanged(bool) { Invalidate(); }

    engine::Ref<engine::Button> header_;
    engine::Ref<engine::Text> title_, count_;
    engine::Ref<engine::RectTransform> chevron_;
    engine::Ref<engine::GameObject> body_;
    engine::Ref<AccordionFeedComponent> feed_;
};

class RaceAccordionCardItemRenderer : public AccordionCardItemRenderer {
    VELLOCH_CONFIGURE(AccordionCardItemRenderer)
public:
    std::string Heading(int number) const override;
};

class QualifyingAccordionCardItemRenderer : public AccordionCardItemRenderer {
    VELLOCH_CONFIGURE(AccordionCardItemRenderer)
public:
    std::string Heading(int number) const override;
};

} // namespace Korvane::Notification
