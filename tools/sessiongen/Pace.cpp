/*
 * Multiplies separate factors into one lap-time multiplier, where 1.0 is neutral and a larger
 * number is slower. PaceFactor combines the car's own pace and noise with fuel, driving style, a
 * general wet-track loss and TyreFactor, which in turn joins compound, wear and wetness. Nothing
 * here changes the car or the world.
 */
#include "tools/sessiongen/Pace.h"

#include "tools/sessiongen/World.h"

#include <algorithm>

namespace SessionGen {
namespace {

double Base(Compound c) {
    switch (c) {
    case Compound::Soft:
        return 1.0;
    case Compound::Medium:
        return 1.0045;
    case Compound::Hard:
        return 1.009;
    case Compound::Intermediate:
        return 1.05;
    case Compound::Wet:
        return 1.075;
    }
    return 1.0;
}

double WearPerLap(Compound c) {
    switch (c) {
    case Compound::Soft:
        return 0.0011;
    case Compound::Medium:
        return 0.0007;
    case Compound::Hard:
        return 0.00045;
    case Compound::Intermediate:
        return 0.0008;
    case Compound::Wet:
        return 0.0006;
    }
    return 0.0;
}

// Slicks lose time above wetness 0.05: at 0.25 the factor is 1.0 + 0.35 * 0.20 = 1.07.
// Intermediates gain up to 0.7 and lose again beyond 0.75, while full wets keep gaining.
double WetPenalty(Compound c, double w) {
    if (IsSlick(c)) return 1.0 + 0.35 * std::max(0.0, w - 0.05);
    if (c == Compound::Intermediate) return 1.0 - 0.08 * std::min(w, 0.7) + 0.25 * std::max(0.0, w - 0.75);
    return 1.0 - 0.09 * w;
}

double StyleFactor(Style style) {
    switch (style) {
    case Style::Race:
        return 1.0;
    case Style::Push:
        return 0.997;
    case Style::Out:
        return 1.22;
    case Style::Cool:
        return 1.35;
    case Style::In:
        return 1.15;
    }
    return 1.0;
}

} // namespace

double TyreFactor(const Car& car, double wetness) {
    if (car.Stints.empty()) return 1.0;
    const auto tyre = car.CurrentStint().Tyre;
    return Base(tyre) * (1.0 + WearPerLap(tyre) * car.TyreAge()) * WetPenalty(tyre, wetness);
}

double PaceFactor(const Car& car, const World& world) {
    const double wet = world.Sky.Wetness();
    double fuel = 1.0;
    // The fuel load falls linearly from 1.03 to 1.0, so 30 of 60 laps gives 1.015. The check on
    // Laps prevents a division by zero.
    if (world.Plan.IsRace() && world.Plan.Laps > 0)
        fuel = 1.0 + 0.03 * (1.0 - std::min(1.0, double(car.LapsCompleted) / world.Plan.Laps));
    else if (world.Plan.Type == "Practice")
        fuel = 1.01;
    const double style = car.State == Activity::Finished ? StyleFactor(Style::Cool) : StyleFactor(car.Mode);
    return car.Pace * car.LapNoise * car.SegmentNoise * TyreFactor(car, wet) * fuel * style *
           (1.0 + 0.12 * wet);
}

} // namespace SessionGen
