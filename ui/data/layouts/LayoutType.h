// The kinds of group layout a data group switches between. Grid, Vertical and Horizontal have no
// group layout: a group set to one of them leaves its children where other layouts put them.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

enum class LayoutType : int32_t {
    Random = 0,
    Grid = 1,
    Stack = 2,
    StackTL = 3,
    StackTR = 4,
    StackBL = 5,
    StackBR = 6,
    Vertical = 7,
    Horizontal = 8,
    Ring = 9,
};
BOOST_DESCRIBE_ENUM(LayoutType, Random, Grid, Stack, StackTL, StackTR, StackBL, StackBR, Vertical, Horizontal, Ring)

enum class StackVerticalAlign : int32_t { Top = 0, Middle = 1, Bottom = 2 };
BOOST_DESCRIBE_ENUM(StackVerticalAlign, Top, Middle, Bottom)
enum class StackHorizontalAlign : int32_t { Left = 0, Centre = 1, Right = 2 };
BOOST_DESCRIBE_ENUM(StackHorizontalAlign, Left, Centre, Right)

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
