// The error every delta apply reports, carrying the delta engine's message.
#pragma once

#include <stdexcept>

namespace StreamLibrary {

class JsonDiffError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace StreamLibrary
