// A scroll view: its content moves inside its viewport (its own rect without one) by dragging, with
// inertia after release, and by the wheel. Past the content's edges it springs back (elastic), stops
// (clamped) or goes on (unrestricted). normalizedPosition is 0..1 on each axis (1 = top for vertical);
// scroll bars follow and drive it; onValueChanged hears every move with the normalised position.
// A view that scrolls one axis hands a drag that starts mostly along the other axis to the nearest
// scroll view above it that scrolls that way (a row of cards inside a scrolling page).
#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    std::string TypeName() const override { return "engine.ScrollRect"; }

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = {}; }
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);
    bool dragging() const { return dragging_; }

    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RectTransform& viewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars();
    Vector2 ToViewLocal(Vector2 screenPoint) const;
    ScrollRect* CrossAxisParent(const PointerEventData& eventData) const;
    void HorizontalBarMoved(float value);
    void VerticalBarMoved(float value);

    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    Ref<ScrollRect> handedTo_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrevPosition_ = false;
    mutable Rect viewBounds_, contentBounds_;
    bool updatingScrollbars_ = false;
};

} // namespace engine
