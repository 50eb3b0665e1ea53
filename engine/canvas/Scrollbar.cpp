/*
 * Turns the value and size into handle anchors, and pointer positions back into a value. Presses
 * and drags both end in MoveTo, which goes through SetValue and so notifies listeners, while the
 * setters for size, direction and handle only redraw. A press has to come before a drag, because
 * it stores the grab offset that the drag subtracts.
 */
#include "engine/canvas/Scrollbar.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

void Scrollbar::Set(float value, bool notify) {
    value = Mathf::Clamp01(value);
    // An unchanged value stops here, so a listener that writes the same value back does not start
    // a loop.
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect_) return;
    // The handle slides over the part of the track it does not fill: with size 0.2 and value 0.5
    // it spans 0.4 to 0.6. Reversed at value 0, it spans 0.8 to 1.
    const float start = (reversed() ? 1 - value_ : value_) * (1 - size_);
    Vector2 min{0, 0}, max{1, 1};
    (axis() == 0 ? min.x : min.y) = start;
    (axis() == 0 ? max.x : max.y) = start + size_;
    handleRect_->SetAnchors(min, max);
}

void Scrollbar::MoveTo(Vector2 point) {
    RectTransform* track = handleRect_ ? handleRect_->parentRect() : &rectTransform();
    if (!track) return;
    const Rect world = track->worldRect();
    const float length = (axis() == 0 ? world.width : world.height) * (1 - size_);
    // A handle that fills the track has no travel, and the division below would be by zero.
    if (length <= 0) return;
    const float along = (axis() == 0 ? point.x - world.x : point.y - world.y) - grabOffset_;
    const float n = Mathf::Clamp01(along / length);
    SetValue(reversed() ? 1 - n : n);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable() || !handleRect_) return;
    const Rect handle = handleRect_->worldRect();
    // Pressing the handle grabs it where it was pressed; pressing the track centres it there.
    if (handle.Contains(eventData.position))
        grabOffset_ = axis() == 0 ? eventData.position.x - handle.x : eventData.position.y - handle.y;
    else
        grabOffset_ = (axis() == 0 ? handle.width : handle.height) / 2;
    MoveTo(eventData.position);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) MoveTo(eventData.position);
}

} // namespace engine
