// An axis-aligned rectangle: position (x, y) of its minimum corner and its size.
#pragma once

#include "engine/core/Vector.h"

#include <string>

namespace engine {

// Stores one corner and a size that may be negative. xMin, yMin, xMax and yMax put the edges in
// order, and min, max, Contains and Overlaps build on them, while position, size and equality use
// the raw fields. So Rect(10, 0, -4, 2) spans x from 6 to 10, yet differs from Rect(6, 0, 4, 2).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x)
        , y(y)
        , width(width)
        , height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        // Swapped bounds are kept as a negative size: xmin 5 and xmax 2 store x = 5 and width =
        // -3.
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return width < 0 ? x + width : x; }
    constexpr float yMin() const { return height < 0 ? y + height : y; }
    constexpr float xMax() const { return width < 0 ? x : x + width; }
    constexpr float yMax() const { return height < 0 ? y : y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Minimum edges inclusive, maximum edges exclusive.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // Strict comparisons mean that rectangles sharing only an edge do not overlap. A zero-size
    // rectangle strictly inside another does, although it contains no point itself.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;

    std::string ToString() const {
        return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
    }
};

} // namespace engine
