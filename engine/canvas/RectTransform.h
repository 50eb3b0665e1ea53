// The rectangle a UI object occupies, relative to its parent's rectangle: anchors (fractions of the
// parent rect) and a pivot; the anchored position places the pivot relative to the anchors' reference
// point and the size delta is the size beyond the anchors' span. Offsets are the same values seen as
// the distances of the corners from their anchors. Units are canvas units, y up; the canvas maps them
// to screen pixels. Children draw in sibling order. When the rect's size changes, the object's
// UIBehaviour components hear OnRectTransformDimensionsChange and dimensionsChanged fires. Main thread.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"

namespace engine {

// A point in canvas units mapped to screen pixels (bottom-left origin): origin + scale * point.
struct CanvasMapping {
    Vector2 origin;
    Vector2 scale{1, 1};
    Vector2 Apply(Vector2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    CanvasMapping Then(Vector2 localPosition, Vector2 localScale) const {
        return {Apply(localPosition), {scale.x * localScale.x, scale.y * localScale.y}};
    }
};

class RectTransform : public Component {
public:
    std::string TypeName() const override { return "engine.RectTransform"; }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the rect where it is drawn (the anchored position moves with the pivot), as editors do.
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // Lower-left corner relative to the lower-left anchor; upper-right relative to the upper-right.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets the size along an axis (0 x, 1 y) keeping anchors; and the inset from a parent edge.
    void SetSizeWithCurrentAnchors(int axis, float size);
    enum class Edge { Left, Right, Bottom, Top };
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);
    // The pivot's position in the parent's space (relative to the parent's pivot); a root's own value.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 value);

    // In local space: the pivot is the origin.
    Rect rect() const;
    // Corners in screen pixels (bottom-left origin): bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    Rect worldRect() const;
    CanvasMapping mapping() const;
    RectTransform* parentRect() const;

    Event<> dimensionsChanged;

    // Recomputes the size and notifies when it changed (used when the parent's size changes).
    void NotifyIfResized();

protected:
    void Awake() override;
    void OnTransformParentChanged() override { NotifyIfResized(); }

private:
    void Resized();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector3 localScale_{1, 1, 1};
    Vector3 rootPosition_;
    Vector2 lastSize_{-1, -1};
};

// The RectTransform of the object, added when missing.
RectTransform& RectOf(GameObject& object);

} // namespace engine
