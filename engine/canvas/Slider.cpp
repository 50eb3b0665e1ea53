/*
 * Maps the value to anchors for the fill and handle, and a pointer position along the track back
 * to a value. Changes to the value go through Set, which clamps, drops repeats, redraws and only
 * then notifies, so listeners find the visuals up to date. Range and rounding setters redraw once
 * more themselves, because Set returns early when the value stays the same.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/RectTransform.h"

#include <cmath>

namespace engine {

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::ClampValue(float value) const {
    // The ends are sorted first, so a range given backwards, such as 10 to 0, still clamps.
    const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    value = Mathf::Clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range reads as 0, which rests the handle at the start.
    return minValue_ == maxValue_ ? 0 : Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    // Needed when Set has nothing to do: raising the maximum from 1 to 2 with the value at 1 keeps
    // the value, yet the handle must move from the end to the middle.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value into range silently, so enabling a slider fires no event.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (fillRect_) {
        Vector2 min{0, 0}, max{1, 1};
        // The fill keeps one edge at the start: at 0.3 it spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        if (reversed())
            (a == 0 ? min.x : min.y) = 1 - n;
        else
            (a == 0 ? max.x : max.y) = n;
        fillRect_->SetAnchors(min, max);
    }
    if (handleRect_) {
        Vector2 min{0, 0}, max{1, 1};
        const float at = reversed() ? 1 - n : n;
        (a == 0 ? min.x : min.y) = at;
        (a == 0 ? max.x : max.y) = at;
        handleRect_->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = handleRect_ ? handleRect_->parentRect()
                          : fillRect_ ? fillRect_->parentRect()
                                      : nullptr;
    // With neither a handle nor a fill container, the slider's own rect serves as the track.
    if (!area) area = &rectTransform();
    const Rect world = area->worldRect();
    const int a = axis();
    const float size = a == 0 ? world.width : world.height;
    if (size <= 0) return;
    const float along = a == 0 ? eventData.position.x - world.x : eventData.position.y - world.y;
    const float n = Mathf::Clamp01(along / size);
    // On a track 200 wide with range 0 to 10, a pointer 50 from the left gives 0.25 and so 2.5, or
    // 7.5 when reversed.
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // Tested before the base handler runs, so a blocked slider does not even record the press.
    if (!IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData);
}

void Slider::OnBeginDrag(PointerEventData&) {
    if (IsInteractable()) onBeginDrag.Invoke();
}

void Slider::OnEndDrag(PointerEventData&) {
    if (IsInteractable()) onEndDrag.Invoke();
}

} // namespace engine
