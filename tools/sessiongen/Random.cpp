/*
 * Builds repeatable draws on the engine's 64-bit generator. Fork derives a child from the original
 * seed and a hash of the tag, not from the current state, so it gives the same stream no matter
 * how many numbers were drawn before.
 */
#include "tools/sessiongen/Random.h"

#include <cmath>
#include <numbers>

namespace SessionGen {
namespace {

uint64_t SplitMix(uint64_t x) {
    uint64_t z = x + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Hash(std::string_view text) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

} // namespace

Random::Random(uint64_t seed)
    : bits(seed)
    , origin(seed) {}

Random Random::Fork(std::string_view tag) const {
    return Fork(tag, 0);
}

Random Random::Fork(std::string_view tag, uint64_t index) const {
    uint64_t mixed = origin ^ Hash(tag);
    mixed = SplitMix(mixed) ^ (index * 0xD6E8FEB86659FD93ull);
    return Random(mixed);
}

uint64_t Random::Next() {
    return bits.NextUInt64();
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and 1.0 is never
// returned.
double Random::Uniform() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

double Random::Uniform(double low, double high) {
    return low + (high - low) * Uniform();
}

// An empty or reversed range returns low without drawing a number.
int Random::Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
}

// Uniform can return 0, whose logarithm is infinite; 1.0 - Uniform() lies in (0, 1] instead.
double Random::Normal(double mean, double deviation) {
    // Box-Muller; the library distributions differ between standard libraries.
    const double u1 = 1.0 - Uniform();
    const double u2 = Uniform();
    return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

bool Random::Chance(double probability) {
    return Uniform() < probability;
}

} // namespace SessionGen
