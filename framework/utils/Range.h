// A closed interval [Minimum, Maximum] of a comparable type.
#pragma once

#include "engine/core/Format.h"

#include <string>

namespace Quillory::Common::Util {

template <class T> class Range {
public:
    T Minimum{};
    T Maximum{};

    bool IsValid() const { return Minimum <= Maximum; }

    // Both ends included.
    bool ContainsValue(const T& value) const { return Minimum <= value && value <= Maximum; }

    // Both ranges are valid and `range` holds this range's two ends.
    bool IsInsideRange(const Range& range) const {
        return IsValid() && range.IsValid() && range.ContainsValue(Minimum) && range.ContainsValue(Maximum);
    }

    // Both ranges are valid and this range holds `range`'s two ends.
    bool ContainsRange(const Range& range) const { return range.IsInsideRange(*this); }

    std::string ToString() const { return engine::Format("[{0} - {1}]", Minimum, Maximum); }
};

} // namespace Quillory::Common::Util
