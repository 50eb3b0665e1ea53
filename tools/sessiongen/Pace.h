// How fast a car is on this lap relative to the circuit's reference lap: car and driver, tyres, fuel,
// weather and how hard it is driven. Larger is slower.
#pragma once

namespace SessionGen {

struct Car;
struct World;

double TyreFactor(const Car& car, double wetness);
double PaceFactor(const Car& car, const World& world);

} // namespace SessionGen
