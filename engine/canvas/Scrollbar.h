// A bar whose handle shows a position (value 0..1) and a visible fraction (size) along its direction;
// dragging the handle or pressing beside it moves the value. Scroll views drive and follow it.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

// Value and size both stay within 0..1, because the code that stores them clamps first. The press
// state and the interactable check come from Selectable.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    std::string TypeName() const override { return "engine.Scrollbar"; }

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    // For a caller that is itself the source of the change and must not hear it back.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);
    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }

private:
    void Set(float value, bool notify);
    // Hides the Selectable overload that takes a bool: this one places the handle, that one tints
    // the graphic.
    void UpdateVisuals();
    void MoveTo(Vector2 screenPoint);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // True when value 0 lies at the right or top end, as positions are measured from the left and
    // bottom.
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float value_ = 0, size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    // World distance from the handle's left or lower edge to the pointer, fixed at the press so
    // that the handle does not jump while dragged.
    float grabOffset_ = 0;
};

} // namespace engine
