/*
 * Produces pseudo-random numbers from four 64-bit state words. SplitMix spreads one seed over the
 * state, NextUInt64 advances it, and the integer, double and float draws use the high bits of its
 * output. The Shared functions go through WithShared, which locks one process-wide generator; a
 * separate Random instance has no lock.
 */
#include "engine/core/Random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

struct Shared {
    std::mutex mutex;
    Random generator;
};

Shared& SharedGenerator() {
    static Shared shared;
    return shared;
}

// The mutex is not recursive, so f must not call a Shared function. The result is returned by
// value, and no reference leaves the lock.
template <class F> auto WithShared(F f) {
    auto& shared = SharedGenerator();
    std::lock_guard lock(shared.mutex);
    return f(shared.generator);
}

} // namespace

Random::Random()
    : Random(EntropySeed()) {}

Random::Random(std::uint64_t seed) {
    InitState(seed);
}

void Random::InitState(std::uint64_t seed) {
    // SplitMix advances seed on each call and maps distinct inputs to distinct outputs, so at most
    // one word can be zero. An all-zero state would yield zeros forever.
    for (auto& word : state)
        word = SplitMix(seed);
}

// xoshiro256**: fast, small state, fixed output for a seed.
std::uint64_t Random::NextUInt64() {
    std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

std::int32_t Random::Next() {
    return Next(0, 2147483647);
}

std::int32_t Random::Next(std::int32_t maxExclusive) {
    return Next(0, maxExclusive);
}

std::int32_t Random::Next(std::int32_t min, std::int32_t maxExclusive) {
    // An empty range returns without advancing the state.
    if (maxExclusive <= min) return min;
    // Widened first, because the span can reach 4294967295. For 10 to 20 the span is 10, and high
    // bits of 0x80000000 give offset 5, so 15.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Multiply-shift maps 32 random bits onto the span without a modulo bias worth noticing.
    auto offset = ((NextUInt64() >> 32) * span) >> 32;
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(offset));
}

double Random::NextDouble() {
    // 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never rounds up to 1.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

float Random::Value() {
    // The top 24 bits fit a float exactly; dividing by 2^24 - 1 makes the largest value exactly 1.
    return static_cast<float>(NextUInt64() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

std::int32_t Random::SharedNext() {
    return WithShared([](Random& r) { return r.Next(); });
}
std::int32_t Random::SharedRange(std::int32_t min, std::int32_t maxExclusive) {
    return WithShared([&](Random& r) { return r.Range(min, maxExclusive); });
}
float Random::SharedRange(float min, float max) {
    return WithShared([&](Random& r) { return r.Range(min, max); });
}
float Random::SharedValue() {
    return WithShared([](Random& r) { return r.Value(); });
}
void Random::SharedInitState(std::uint64_t seed) {
    WithShared([&](Random& r) {
        r.InitState(seed);
        return 0;
    });
}

} // namespace engine
