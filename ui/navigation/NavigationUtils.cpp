/*
 * Bounds an index, testing the lower end first: against an empty list (0 to -1), 3 becomes -1 and
 * -2 becomes 0.
 */
#include "ui/navigation/NavigationUtils.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

int NavigationUtils::Clamp(int value, std::size_t count) {
    return Clamp(value, 0, static_cast<int>(count) - 1);
}

int NavigationUtils::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
