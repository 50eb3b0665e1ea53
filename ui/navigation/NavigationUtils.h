// Index clamps of view stacks and nav bars. Against an empty list any index of 0 or more gives -1 and a
// negative one gives 0.
#pragma once

#include <cstddef>

namespace Quillory::Sprigo::UI::Component::Navigation {

class NavigationUtils {
public:
    // 0 below 0, the last position above it, else the value.
    static int Clamp(int value, std::size_t count) { return Clamp(value, 0, static_cast<int>(count) - 1); }
    template <class List>
    requires requires(const List& list) { list.size(); }
    static int Clamp(int value, const List& list) { return Clamp(value, list.size()); }
    // min below min, max above max, else the value.
    static int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
