// Shows or hides its element by the group opacity: the element keeps its place and layout. Its
// visibility replaces the view base's, which would deactivate the object.
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/content/NavigatorContent.h"

namespace Korvane {

class AlphaVisibilityComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    bool IsVisible() const override { return visible_; }
    void SetIsVisible(bool value) {
        if (!Change(visible_, value)) return;
        Invalidate();
    }

protected:
    void CollectComponents() override {
        UIComponent::CollectComponents();
        group_ = gameObject().GetComponent<engine::CanvasGroup>();
        if (!group_) group_ = &gameObject().AddComponent<engine::CanvasGroup>();
    }
    void CommitProperties() override {
        UIComponent::CommitProperties();
        if (auto* group = group_.Get()) {
            group->SetAlpha(visible_ ? 1.0f : 0.0f);
            group->SetBlocksRaycasts(visible_);
        }
    }

private:
    bool visible_ = true;
    engine::Ref<engine::CanvasGroup> group_;
};

// The placeholder a navigator shows instead of a tab whose page has no data.
class DataNotAvailablePlaceholderView : public Quillory::Sprigo::UI::Component::Content::NavigatorContent {};
// The placeholder an awaitable navigator shows once a live session has ended.
class AwaitingSessionPlaceholderControl : public Quillory::Sprigo::UI::Component::UIComponent {};

} // namespace Korvane
