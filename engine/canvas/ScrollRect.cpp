/*
 * Scrolls a content rect inside a view rect through drags, the wheel, scrollbars and inertia. The
 * handlers set the content's anchored position; LateUpdate then applies the elastic return or the
 * coasting, measures the drag speed and reports movement to the scrollbars and onValueChanged. The
 * calculations read cached view and content bounds, both in the view's local space, so
 * UpdateBounds has to run before them and after each move. OnBeginDrag fixes the start points that
 * OnDrag works from, or hands the whole gesture to a scroll rect further up.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

namespace {

// Turns the distance pulled past the limit into the smaller distance shown, which approaches the
// view size but never reaches it. A pull of 100 in a view of 100 shows 100 * (1 - 1 / 1.55), about
// 35.5. The sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1 : 1);
}

// A critically damped spring towards target (the elastic return).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The two tests agree exactly when the output has reached or passed the target from the
    // current side. It is then pinned there and the velocity becomes zero.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

RectTransform& ScrollRect::viewRect() const {
    RectTransform* view = viewport.Get();
    return view ? *view : rectTransform();
}

Vector2 ScrollRect::ToViewLocal(Vector2 screenPoint) const {
    return viewRect().mapping().Unapply(screenPoint);
}

void ScrollRect::UpdateBounds() const {
    viewBounds_ = viewRect().rect();
    RectTransform* moved = content.Get();
    if (!moved) {
        contentBounds_ = {};
        return;
    }
    // The content's box goes through screen pixels into the view's space, so both bounds can be
    // compared directly.
    const Rect world = moved->worldRect();
    const Vector2 min = ToViewLocal(world.min()), max = ToViewLocal(world.max());
    Vector2 size = max - min, centre = (min + max) / 2;
    // Content smaller than the view counts as filling it, placed by its pivot.
    const Vector2 excess = viewBounds_.size() - size;
    const Vector2 pivot = moved->pivot();
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.width;
    }
    // In a view from 0 to 100, content from 60 to 100 with pivot 1 has an excess of 60. The centre
    // moves from 80 to 50 and the bounds become 0 to 100, so content resting at the top is not
    // pulled away.
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.height;
    }
    contentBounds_ = {centre - size / 2, size};
}

// Returns the correction that closes a gap between content and view edges after moving by delta.
// For a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap on the left and
// gives -20. Gaps up to 0.001 are ignored as rounding, and a locked axis gives 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min(), max = contentBounds_.max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.xMax() - max.x, minOffset = viewBounds_.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.yMax() - max.y, minOffset = viewBounds_.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    // A locked axis keeps its present value, so callers may pass a position that differs on both.
    if (!horizontal) position.x = moved->anchoredPosition().x;
    if (!vertical) position.y = moved->anchoredPosition().y;
    if (position == moved->anchoredPosition()) return;
    moved->SetAnchoredPosition(position);
    UpdateBounds();
}

// Gives the hidden part left of the view as a fraction of all that is hidden. A view from 0 to 100
// over content from -50 to 250 gives 50 / 200 = 0.25. The result is not clamped, so overstretched
// content goes below 0 or above 1; content that fits gives just 0 or 1.
float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    if (contentBounds_.width <= viewBounds_.width ||
        Mathf::Approximately(contentBounds_.width, viewBounds_.width))
        return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    if (contentBounds_.height <= viewBounds_.height ||
        Mathf::Approximately(contentBounds_.height, viewBounds_.height))
        return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    // Inverts the normalized position: a value of 0.25 with 200 hidden puts the content's lower
    // edge 50 below the view's.
    const float targetMin = At(viewBounds_.min(), axis) - value * hidden;
    const float delta = targetMin - At(contentBounds_.min(), axis);
    Vector2 position = moved->anchoredPosition();
    if (std::fabs(delta) <= 0.01f) return;
    At(position, axis) += delta;
    moved->SetAnchoredPosition(position);
    // Leftover speed would carry the content away from the position just set.
    velocity_ = {};
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Pressing stops coasting content even if no drag follows.
    if (eventData.button == PointerEventData::InputButton::Left) velocity_ = {};
}

// Only a rect that scrolls along a single axis gives a drag away, and only when the pointer moved
// further across that axis than along it. A move of (3, 12) on a horizontal rect looks for the
// nearest enabled ancestor that scrolls vertically; a tie stays here.
ScrollRect* ScrollRect::CrossAxisParent(const PointerEventData& eventData) const {
    if (horizontal == vertical) return nullptr;
    const Vector2 moved = eventData.position - eventData.pressPosition;
    if (horizontal ? std::fabs(moved.y) <= std::fabs(moved.x) : std::fabs(moved.x) <= std::fabs(moved.y))
        return nullptr;
    for (GameObject* at = gameObject().parent(); at; at = at->parent()) {
        auto* above = at->GetComponent<ScrollRect>();
        if (above && above->isActiveAndEnabled() && (horizontal ? above->vertical : above->horizontal))
            return above;
    }
    return nullptr;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // Assigned at each start, so a handover left from an earlier gesture does not linger.
    handedTo_ = CrossAxisParent(eventData);
    if (ScrollRect* parent = handedTo_.Get()) {
        // Stops the parent's coasting before it takes over the drag.
        parent->OnInitializePotentialDrag(eventData);
        parent->OnBeginDrag(eventData);
        return;
    }
    RectTransform* moved = content.Get();
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !moved) return;
    UpdateBounds();
    // Measured from the press, not from where the drag was recognised, so the content catches up
    // with the pointer.
    pointerStartLocalCursor_ = ToViewLocal(eventData.pressPosition);
    contentStartPosition_ = moved->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (ScrollRect* parent = handedTo_.Get()) return parent->OnDrag(eventData);
    RectTransform* moved = content.Get();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !moved) return;
    UpdateBounds();
    // Computed from the start points instead of adding up steps, so clamping on the way leaves no
    // drift when the pointer comes back.
    Vector2 position = contentStartPosition_ + (ToViewLocal(eventData.position) - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - moved->anchoredPosition());
    position += offset;
    // The offset has put the content exactly at its limit; the elastic type lets a damped part of
    // the pull back in. Pulled 100 too far in a view of 100, it rests about 35.5 past the limit.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (ScrollRect* parent = handedTo_.Get()) {
        handedTo_ = nullptr;
        return parent->OnEndDrag(eventData);
    }
    if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    if (!isActiveAndEnabled() || !moved) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned away from the user shows what is above: the content moves down.
    delta.y *= -1;
    // On a one-axis rect the stronger wheel direction drives the axis that scrolls, so a sideways
    // wheel works on a vertical list too.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Wheel steps are coarse; one is worth a line of text.
    Vector2 position = moved->anchoredPosition() + delta * (scrollSensitivity * 20);
    // Only the clamped type is corrected here; elastic content may pass its limit and is brought
    // back by LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - moved->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    // With no delta this is how far the content is out of place right now.
    const Vector2 offset = CalculateOffset({0, 0});
    if (deltaTime > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = moved->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            // On an axis past its limit the spring takes the place of inertia; its target is the
            // present position plus the correction.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                const float now = At(position, axis);
                At(position, axis) = SmoothDamp(now, now + At(offset, axis), speed, elasticity, deltaTime);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The rate is the share of speed kept per second, whatever the frame rate: at
                // 0.25, half a second leaves 0.5 of it.
                speed *= std::pow(decelerationRate, deltaTime);
                // Decay alone would never reach zero, so speeds below 1 unit per second are cut
                // off.
                if (std::fabs(speed) < 1) speed = 0;
                At(position, axis) += speed * deltaTime;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - moved->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && deltaTime > 0) {
        const Vector2 newVelocity = (moved->anchoredPosition() - prevPosition_) / deltaTime;
        // Blends towards the latest speed, with weight 0.2 for a frame of 0.02 seconds, so one
        // jerky frame does not decide the throw.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10);
    }
    const Vector2 now = moved->anchoredPosition();
    // The first run only brings the scrollbars in line and records the position; listeners hear of
    // later moves.
    if (!hasPrevPosition_ || now != prevPosition_) {
        UpdateScrollbars();
        if (hasPrevPosition_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = now;
        hasPrevPosition_ = true;
    }
}

void ScrollRect::OnDestroy() {
    // Detaching both bars removes the listeners that point at this object.
    SetHorizontalScrollbar(nullptr);
    SetVerticalScrollbar(nullptr);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // The old bar is unhooked first, or it would go on scrolling this content. Null just detaches.
    if (horizontalScrollbar_)
        horizontalScrollbar_->onValueChanged.RemoveListener(this, &ScrollRect::HorizontalBarMoved);
    horizontalScrollbar_ = bar;
    if (bar) bar->onValueChanged.AddListener(this, &ScrollRect::HorizontalBarMoved);
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    if (verticalScrollbar_)
        verticalScrollbar_->onValueChanged.RemoveListener(this, &ScrollRect::VerticalBarMoved);
    verticalScrollbar_ = bar;
    if (bar) bar->onValueChanged.AddListener(this, &ScrollRect::VerticalBarMoved);
    UpdateScrollbars();
}

void ScrollRect::HorizontalBarMoved(float value) {
    // Ignores what a bar raises while UpdateScrollbars writes to it, which would otherwise feed
    // back into the content's position.
    if (!updatingScrollbars_) SetNormalizedPosition(value, 0);
}

void ScrollRect::VerticalBarMoved(float value) {
    if (!updatingScrollbars_) SetNormalizedPosition(value, 1);
}

void ScrollRect::UpdateScrollbars() {
    if (!content) return;
    UpdateBounds();
    updatingScrollbars_ = true;
    if (Scrollbar* bar = horizontalScrollbar_.Get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        // Content of no width fills the bar, which also avoids dividing by zero.
        bar->SetSize(contentBounds_.width > 0 ? Mathf::Clamp01(viewBounds_.width / contentBounds_.width) : 1);
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar_.Get()) {
        bar->SetSize(contentBounds_.height > 0 ? Mathf::Clamp01(viewBounds_.height / contentBounds_.height)
                                               : 1);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

} // namespace engine
