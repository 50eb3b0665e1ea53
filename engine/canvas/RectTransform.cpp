/*
 * Derives a rect's size, position and screen mapping from its anchors, pivot and offsets, and
 * caches them. Setters return early on an unchanged value, otherwise store it and call Moved or
 * Resized. Both mark the cached geometry stale, and Resized also compares sizes and notifies. The
 * next read recomputes lazily, pulling the parent's geometry first, while size notifications run
 * down to the children.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/UIBehaviour.h"

#include <algorithm>

namespace engine {

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

RectTransform& UIBehaviour::rectTransform() const {
    return RectOf(gameObject());
}

void RectTransform::Awake() {
    // Rects below were placed as roots until this one existed.
    InvalidateGeometry();
    // Takes the present size as the baseline, so the next check reports only a real change.
    lastSize_ = rect().size();
}

void RectTransform::OnTransformParentChanged() {
    InvalidateGeometry();
    NotifyIfResized();
}

void RectTransform::OnDestroy() {
    InvalidateGeometry();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::InvalidateGeometry() {
    // The walk can stop at the first ancestor with dirty bounds, because those above it are then
    // dirty already.
    for (RectTransform* up = parentRect(); up && !up->boundsDirty_; up = up->parentRect())
        up->boundsDirty_ = true;
    InvalidateDown();
}

void RectTransform::InvalidateDown() {
    // Both flags are needed to stop here: bounds alone may be dirty because of a single child,
    // while the geometry below is still cached and has to be invalidated.
    if (geometryDirty_ && boundsDirty_) return;
    geometryDirty_ = boundsDirty_ = true;
    for (GameObject* child : gameObject().children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->InvalidateDown();
    }
}

// The size is the size delta plus the anchors' share of the parent. With a parent 200 wide,
// anchors at 0.25 and 0.75 and a delta of 20, the width is 120, and a pivot of 0.5 makes the rect
// run from -60 to 60.
void RectTransform::UpdateGeometry() const {
    RectTransform* parent = parentRect();
    Vector2 size = sizeDelta_;
    if (parent) size += Vector2::Scale(anchorMax_ - anchorMin_, parent->rect().size());
    rect_ = {-Vector2::Scale(size, pivot_), size};
    if (parent) {
        const Rect above = parent->rect();
        // The reference point lies between the anchors at the pivot's fraction. A centred parent
        // 200 wide starts at -100, so anchors 0.25 and 0.75 with pivot 0.5 give -100 + 200 * 0.5 =
        // 0.
        const Vector2 reference =
            above.position() +
            Vector2::Scale(above.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
        const Vector2 position = reference + anchoredPosition_;
        localPosition_ = {position.x, position.y, rootPosition_.z};
    } else {
        // Without a parent rect there is nothing to anchor to, so the anchored position plays no
        // part.
        localPosition_ = rootPosition_;
    }
    // Must be cleared before MappingUnder, which reads localPosition(); with the flag still set
    // that call would come back here without end.
    geometryDirty_ = false;
    mapping_ = MappingUnder(parent ? parent->mapping() : CanvasMapping{});
}

Rect RectTransform::rect() const {
    if (geometryDirty_) UpdateGeometry();
    return rect_;
}

Vector3 RectTransform::localPosition() const {
    if (geometryDirty_) UpdateGeometry();
    return localPosition_;
}

void RectTransform::SetLocalPosition(Vector3 value) {
    if (!parentRect()) {
        if (rootPosition_ == value) return;
        rootPosition_ = value;
        Moved();
        return;
    }
    // Anchored and local position differ only by the reference point, so the same shift serves
    // both. The z of the value is dropped under a parent.
    SetAnchoredPosition(anchoredPosition_ + (Vector2(value) - Vector2(localPosition())));
}

void RectTransform::SetLocalEulerAngles(Vector3 degrees) {
    if (localEulerAngles_ == degrees) return;
    localEulerAngles_ = degrees;
    Moved();
}

CanvasMapping RectTransform::mapping() const {
    if (geometryDirty_) UpdateGeometry();
    return mapping_;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const CanvasMapping m = mapping();
    const Rect r = rect();
    corners[0] = m.Apply({r.xMin(), r.yMin()});
    corners[1] = m.Apply({r.xMin(), r.yMax()});
    corners[2] = m.Apply({r.xMax(), r.yMax()});
    corners[3] = m.Apply({r.xMax(), r.yMin()});
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float xMin = c[0].x, yMin = c[0].y, xMax = c[0].x, yMax = c[0].y;
    // Rotation or a negative scale can put any corner at any extreme, so all four are compared.
    for (int i = 1; i < 4; ++i) {
        xMin = std::min(xMin, c[i].x);
        yMin = std::min(yMin, c[i].y);
        xMax = std::max(xMax, c[i].x);
        yMax = std::max(yMax, c[i].y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect RectTransform::subtreeWorldBounds() const {
    if (!boundsDirty_) return subtreeBounds_;
    Rect bounds = worldRect();
    // Clean children answer from their cache, so only dirty branches are walked. A child without a
    // RectTransform is skipped with everything under it.
    for (GameObject* child : gameObject().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        const Rect below = rect->subtreeWorldBounds();
        bounds = Rect::MinMaxRect(std::min(bounds.xMin(), below.xMin()), std::min(bounds.yMin(), below.yMin()),
                                  std::max(bounds.xMax(), below.xMax()), std::max(bounds.yMax(), below.yMax()));
    }
    subtreeBounds_ = bounds;
    boundsDirty_ = false;
    return bounds;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (anchorMin_ == value) return;
    anchorMin_ = value;
    Resized();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (anchorMax_ == value) return;
    anchorMax_ = value;
    Resized();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // The canvas fits itself every frame: an unchanged value must keep the cached geometry.
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Resized();
}

void RectTransform::SetPivot(Vector2 value) {
    if (pivot_ == value) return;
    const Vector2 size = rect().size();
    anchoredPosition_ += Vector2::Scale(value - pivot_, size);
    pivot_ = value;
    Moved();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (anchoredPosition_ == value) return;
    anchoredPosition_ = value;
    Moved();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    Resized();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    if (offset == Vector2{}) return;
    // The corner moves by the offset while the opposite one stays. With pivot 0.25 and an offset
    // of 10 the size loses 10 and the position gains 7.5, which leaves offsetMax unchanged.
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Resized();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    if (offset == Vector2{}) return;
    sizeDelta_ += offset;
    // The pivot's share of the growth goes into the position, so offsetMin stays as it was.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Resized();
}

// Solves the size formula for the delta: a size of 120 under a parent 200 wide with an anchor span
// of 0.5 needs a delta of 20. A root takes the size itself.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 delta = sizeDelta_;
    const float parentSize =
        parentRect() ? (axis == 0 ? parentRect()->rect().width : parentRect()->rect().height) : 0;
    const float span = axis == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    (axis == 0 ? delta.x : delta.y) = size - parentSize * span;
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, position = anchoredPosition_;
    (axis == 0 ? min.x : min.y) = anchor;
    (axis == 0 ? max.x : max.y) = anchor;
    (axis == 0 ? delta.x : delta.y) = size;
    // Both anchors sit on the chosen edge, so the delta is the full size. From the right edge,
    // inset 10, size 50 and pivot 0.5 give -35, which puts the right side at -10.
    const float p = axis == 0 ? pivot_.x : pivot_.y;
    (axis == 0 ? position.x : position.y) = fromEnd ? -inset - size * (1 - p) : inset + size * p;
    if (anchorMin_ == min && anchorMax_ == max && anchoredPosition_ == position && sizeDelta_ == delta) return;
    anchorMin_ = min;
    anchorMax_ = max;
    anchoredPosition_ = position;
    sizeDelta_ = delta;
    Resized();
}

void RectTransform::SetLocalScale(Vector3 value) {
    if (localScale_ == value) return;
    localScale_ = value;
    Moved();
}

void RectTransform::Resized() {
    InvalidateGeometry();
    NotifyIfResized();
}

void RectTransform::NotifyIfResized() {
    const Vector2 size = rect().size();
    // An unchanged size ends the walk, since the children's sizes depend on this one and not on
    // its position.
    if (size == lastSize_) return;
    // Stored before anyone is told, so a listener that touches this rect again is compared with
    // the new size.
    lastSize_ = size;
    // Inside a layout pass only the layout controllers hear it now; the rest once the pass is over.
    if (LayoutRebuilder::QueueResized(*this))
        Notify(true, false);
    else
        Notify(true, true);
    for (GameObject* child : gameObject().children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->NotifyIfResized();
    }
}

void RectTransform::Notify(bool layoutControllers, bool others) {
    for (Component* component : gameObject().components()) {
        auto* ui = dynamic_cast<UIBehaviour*>(component);
        if (!ui || !ui->isActiveAndEnabled()) continue;
        // The first flag gates layout controllers, the second all other behaviours and the event
        // below.
        if (dynamic_cast<ILayoutController*>(ui) ? layoutControllers : others) ui->OnRectTransformDimensionsChange();
    }
    if (others) dimensionsChanged.Invoke();
}

} // namespace engine
