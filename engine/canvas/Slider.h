// A value between minValue and maxValue (whole numbers optionally) set by dragging or clicking along
// its handle's container, in its direction. The fill rect grows from the start to the value and the
// handle sits at it. onValueChanged hears every change; onBeginDrag / onEndDrag bracket a drag.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

// The normalised value, the fill and the handle are all worked out from value_ and the range, so
// none of them can drift from it. A press moves the value at once, and a drag carries on from
// there.
class Slider : public Selectable,
               public IDragHandler,
               public IInitializePotentialDragHandler,
               public IBeginDragHandler,
               public IEndDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    std::string TypeName() const override { return "engine.Slider"; }

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Measured from minValue to maxValue whatever the direction: a reversed slider is flipped only
    // when it is drawn and when the pointer is read.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Can fire onValueChanged, as the current value is clamped again: 0.2 becomes 0.5 when the
    // minimum rises to 0.5.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    // Rounds the current value straight away, so 2.6 becomes 3 and listeners hear it. Turning it
    // off again does not bring the fraction back.
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;
    // Like onEndDrag, raised only if the slider is interactable at that moment.
    Event<> onBeginDrag;
    Event<> onEndDrag;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        // The press has already moved the value to the pointer, so the drag should follow without
        // a dead zone.
        eventData.useDragThreshold = false;
    }
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    // Hides the Selectable overload that takes a bool, which handles the tint; this one sets
    // anchors.
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // 0 is x and 1 is y, which picks the anchor component and the track side to measure.
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine
