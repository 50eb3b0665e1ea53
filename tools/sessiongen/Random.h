// Seeded pseudo-random numbers that give the same sequence on every run and platform.
#pragma once

#include "engine/core/Random.h"

#include <cstdint>
#include <string_view>

namespace SessionGen {

class Random {
public:
    explicit Random(uint64_t seed);

    // An independent stream for one part of the simulation, so that drawing more numbers in one part
    // never shifts the numbers another part sees.
    [[nodiscard]] Random Fork(std::string_view tag) const;
    [[nodiscard]] Random Fork(std::string_view tag, uint64_t index) const;

    uint64_t Next();
    double Uniform();                        // [0, 1)
    double Uniform(double low, double high); // [low, high)
    int Int(int low, int high);              // [low, high]
    double Normal(double mean, double deviation);
    bool Chance(double probability);

private:
    engine::Random bits;
    uint64_t origin;
};

} // namespace SessionGen
