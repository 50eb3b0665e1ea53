// The layout sizes of a rect from the elements on its object: among enabled elements, the highest
// priority with a value of 0 or more wins, equal priorities take the largest value; the preferred size
// is never below the min size.
#pragma once

#include "engine/canvas/ILayoutElement.h"

#include <functional>

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    // The three sizes along an axis in one look at the components (what a group reads of a child).
    static Sizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    // The winning value of one property, or defaultValue when no element gives one.
    static float GetLayoutProperty(const RectTransform& rect,
                                   const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

} // namespace engine
