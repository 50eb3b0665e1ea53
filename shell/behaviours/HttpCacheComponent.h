// Trims the HTTP client's disk cache once, some time after start: entries older than CacheDays go,
// then the oldest until the cache fits CacheSize megabytes. Nothing happens without a disk cache.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace Korvane {

class HttpCacheComponent : public engine::Component {
public:
    std::uint32_t CacheSize = 50; // MB; below 4096, the byte limit being 32-bit
    std::uint32_t CacheDays = 1000;
    std::uint32_t CachePurgeDelay = 60; // seconds after start

    // The byte limit of a maintenance run.
    std::uint32_t CacheBytes() const { return CacheSize * 1048576u; }

protected:
    void Start() override;

private:
    engine::Routine PurgeLater();
};

} // namespace Korvane
