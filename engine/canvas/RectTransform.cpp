#include "engine/canvas/RectTransform.h"

#include "engine/canvas/UIBehaviour.h"

namespace engine {

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

RectTransform& UIBehaviour::rectTransform() const {
    return RectOf(gameObject());
}

void RectTransform::Awake() {
    lastSize_ = rect().size();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (RectTransform* parent = parentRect())
        size += Vector2::Scale(anchorMax_ - anchorMin_, parent->rect().size());
    return {-Vector2::Scale(size, pivot_), size};
}

Vector3 RectTransform::localPosition() const {
    RectTransform* parent = parentRect();
    if (!parent) return rootPosition_;
    const Rect parentRect = parent->rect();
    const Vector2 reference =
        parentRect.position() +
        Vector2::Scale(parentRect.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
    const Vector2 position = reference + anchoredPosition_;
    return {position.x, position.y, rootPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    if (!parentRect()) {
        rootPosition_ = value;
        return;
    }
    SetAnchoredPosition(anchoredPosition_ + (Vector2(value) - Vector2(localPosition())));
}

CanvasMapping RectTransform::mapping() const {
    RectTransform* parent = parentRect();
    const CanvasMapping above = parent ? parent->mapping() : CanvasMapping{};
    return above.Then(Vector2(localPosition()), Vector2(localScale_));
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
    return Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                            std::max(c[0].y, c[2].y));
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
    anchorMin_ = min;
    anchorMax_ = max;
    Resized();
}

void RectTransform::SetPivot(Vector2 value) {
    const Vector2 size = rect().size();
    anchoredPosition_ += Vector2::Scale(value - pivot_, size);
    pivot_ = value;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    Resized();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Resized();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Resized();
}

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
    const float p = axis == 0 ? pivot_.x : pivot_.y;
    (axis == 0 ? position.x : position.y) = fromEnd ? -inset - size * (1 - p) : inset + size * p;
    anchorMin_ = min;
    anchorMax_ = max;
    anchoredPosition_ = position;
    sizeDelta_ = delta;
    Resized();
}

void RectTransform::SetLocalScale(Vector3 value) {
    localScale_ = value;
}

void RectTransform::Resized() {
    NotifyIfResized();
}

void RectTransform::NotifyIfResized() {
    const Vector2 size = rect().size();
    if (size == lastSize_) return;
    lastSize_ = size;
    for (Component* component : gameObject().components()) {
        if (auto* ui = dynamic_cast<UIBehaviour*>(component); ui && ui->isActiveAndEnabled())
            ui->OnRectTransformDimensionsChange();
    }
    dimensionsChanged.Invoke();
    for (GameObject* child : gameObject().children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->NotifyIfResized();
    }
}

} // namespace engine
