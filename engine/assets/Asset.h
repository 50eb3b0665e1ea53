// The base of everything the content catalogue loads: an authored asset read from the read-only
// content folder, known by its catalogue key.
#pragma once

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;

    // The catalogue key it was loaded under.
    std::string catalogKey;
};

} // namespace engine
