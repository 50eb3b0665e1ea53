// Where a built object sits in its parent, by name (authored assets write the names).
#pragma once

#include <boost/describe/enum.hpp>

namespace Quillory::Sprigo::UI::Builder {

// Fill: the whole parent. TopBar, BottomBar: the parent's width, a set height at its top or bottom.
// LeftColumn, RightColumn: the parent's height, a set width at its left or right. CentredBox: a set
// size in the middle. InLayout: placed by the parent's row or column.
enum class Anchor { Fill, TopBar, BottomBar, LeftColumn, RightColumn, CentredBox, InLayout };
BOOST_DESCRIBE_ENUM(Anchor, Fill, TopBar, BottomBar, LeftColumn, RightColumn, CentredBox, InLayout)

// Distances from the parent's edges, in canvas units.
struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;
    static constexpr Margins All(float value) { return {value, value, value, value}; }
};

} // namespace Quillory::Sprigo::UI::Builder
