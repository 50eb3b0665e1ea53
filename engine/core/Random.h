// A seedable pseudo-random generator (same seed, same sequence on every platform) and a shared
// process-wide one behind a lock for callers on any thread.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    // Seeded from the system's entropy source.
    Random();
    explicit Random(std::uint64_t seed);

    // 0 to 2147483646.
    std::int32_t Next();
    // 0 to maxExclusive - 1 (0 when maxExclusive <= 0).
    std::int32_t Next(std::int32_t maxExclusive);
    // min to maxExclusive - 1 (min when the range is empty).
    std::int32_t Next(std::int32_t min, std::int32_t maxExclusive);
    // [0, 1).
    double NextDouble();
    // [0, 1], both ends included.
    float Value();
    // Integers: maximum exclusive. Floats: both ends included.
    std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) { return Next(min, maxExclusive); }
    float Range(float min, float max);
    void InitState(std::uint64_t seed);
    // The raw 64-bit output, for callers that build their own distributions.
    std::uint64_t NextUInt64();

    // The shared generator; these are safe from any thread.
    static std::int32_t SharedNext();
    static std::int32_t SharedRange(std::int32_t min, std::int32_t maxExclusive);
    static float SharedRange(float min, float max);
    static float SharedValue();
    static void SharedInitState(std::uint64_t seed);

private:
    std::uint64_t state[4];
};

} // namespace engine
