// The rectangle a UI object occupies, relative to its parent's rectangle: anchors (fractions of the
// parent rect) and a pivot; the anchored position places the pivot relative to the anchors' reference
// point and the size delta is the size beyond the anchors' span. Offsets are the same values seen as
// the distances of the corners from their anchors. Units are canvas units, y up; the canvas maps them
// to screen pixels, turning a rect by its z angle about its pivot. Children draw in sibling order.
// When the rect's size changes, the object's UIBehaviour components hear OnRectTransformDimensionsChange
// and dimensionsChanged fires (during a layout pass, all but the layout controllers hear it after the
// pass). The rect and its mappings are cached until something they depend on changes. Main thread.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rect.h"

#include <cmath>
#include <cstdint>

namespace engine {

// A point in canvas units mapped to screen pixels (bottom-left origin): origin + rotation(scale * point).
// The rotation is about z, counter-clockwise in y-up space, kept as its cosine and sine.
struct CanvasMapping {
    Vector2 origin;
    Vector2 scale{1, 1};
    float cos = 1, sin = 0;

    Vector2 Apply(Vector2 p) const {
        const float x = scale.x * p.x, y = scale.y * p.y;
        return {origin.x + cos * x - sin * y, origin.y + sin * x + cos * y};
    }
    // The local point a screen point comes from (zero along an axis scaled to nothing).
    Vector2 Unapply(Vector2 p) const {
        const float dx = p.x - origin.x, dy = p.y - origin.y;
        const float x = cos * dx + sin * dy, y = -sin * dx + cos * dy;
        return {scale.x != 0 ? x / scale.x : 0, scale.y != 0 ? y / scale.y : 0};
    }
    bool rotated() const { return sin != 0 || cos != 1; }
    // A child's mapping: its pivot at localPosition, then its scale and its z rotation in degrees.
    // (A non-uniform scale under a rotated parent would shear; UI does not need that.)
    CanvasMapping Then(Vector2 localPosition, Vector2 localScale, float degrees = 0) const {
        CanvasMapping child{Apply(localPosition), {scale.x * localScale.x, scale.y * localScale.y}, cos, sin};
        if (degrees != 0) {
            const float radians = degrees * Mathf::Deg2Rad;
            const float c = std::cos(radians), s = std::sin(radians);
            child.cos = cos * c - sin * s;
            child.sin = sin * c + cos * s;
        }
        return child;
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
    // Only z turns a UI rect (degrees, counter-clockwise, about the pivot); x and y are kept as given.
    Vector3 localEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 degrees);

    // In local space: the pivot is the origin.
    Rect rect() const;
    // Corners in screen pixels (bottom-left origin): bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The screen-pixel box around the corners (turned rects included).
    Rect worldRect() const;
    CanvasMapping mapping() const;
    // This rect's mapping under a given parent mapping.
    CanvasMapping MappingUnder(const CanvasMapping& above) const {
        return above.Then(Vector2(localPosition()), Vector2(localScale_), localEulerAngles_.z);
    }
    // Whether a screen point lies inside the rect as drawn (turned with it).
    bool ContainsScreenPoint(Vector2 screenPoint) const { return rect().Contains(mapping().Unapply(screenPoint)); }
    // The screen-pixel box around this rect and every rect below it (the hit tests skip subtrees by it).
    Rect subtreeWorldBounds() const;
    RectTransform* parentRect() const;

    Event<> dimensionsChanged;

    // Recomputes the size and notifies when it changed (used when the parent's size changes).
    void NotifyIfResized();

protected:
    void Awake() override;
    void OnTransformParentChanged() override;
    void OnDestroy() override;

private:
    friend struct LayoutBookkeeping;

    void Resized();
    void Moved() { InvalidateGeometry(); }
    void UpdateGeometry() const;
    void InvalidateGeometry();
    void InvalidateDown();
    void Notify(bool layoutControllers, bool others);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector3 localScale_{1, 1, 1};
    Vector3 localEulerAngles_;
    Vector3 rootPosition_;
    Vector2 lastSize_{-1, -1};

    // Cached geometry: dirty here means dirty in every rect below; dirty bounds mean dirty bounds above.
    mutable Rect rect_;
    mutable Vector3 localPosition_;
    mutable CanvasMapping mapping_;
    mutable Rect subtreeBounds_;
    mutable bool geometryDirty_ = true;
    mutable bool boundsDirty_ = true;

    // The layout rebuilder's bookkeeping: marked for the next pass, resize events waiting for the end
    // of the pass, the pass that last laid it out, and the layout sizes its parent group last saw.
    bool layoutPending_ = false;
    bool resizeQueued_ = false;
    std::uint64_t laidOutInPass_ = 0;
    float layoutSizes_[2][3] = {{NAN, NAN, NAN}, {NAN, NAN, NAN}};
};

// The RectTransform of the object, added when missing.
RectTransform& RectOf(GameObject& object);

} // namespace engine
