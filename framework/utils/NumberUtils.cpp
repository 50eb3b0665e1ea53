/*
 * Scales a float by a power of ten, cuts or rounds it to a whole number and scales it back; the
 * text helpers format such results or pad a value's digits. CircularClamp wraps by a remainder
 * instead.
 */
#include "framework/utils/NumberUtils.h"

#include "engine/core/Format.h"

#include <cmath>

namespace Quillory::Common::Util {

namespace {

float PowerOfTen(int precision) {
    return std::pow(10.0f, static_cast<float>(precision));
}

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

} // namespace

float NumberUtils::FloorToPrecision(float value, int precision) {
    float scale = PowerOfTen(precision);
    // Floor goes towards minus infinity: -1.25 with precision 1 becomes -12.5, then -13, then
    // -1.3.
    return std::floor(value * scale) / scale;
}

std::string NumberUtils::Format(float value, int precision) {
    return engine::FormatValue(FloorToPrecision(value, precision));
}

std::string NumberUtils::PercentageFormat(float value, int precision) {
    float scale = PowerOfTen(precision);
    return engine::FormatValue(std::floor(value * 100.0f * scale) / scale);
}

float NumberUtils::RoundToPrecision(float value, int precision) {
    float scale = PowerOfTen(precision);
    // nearbyint follows the default to-nearest-even rounding mode.
    return std::nearbyint(value * scale) / scale;
}

std::string NumberUtils::PadToPrecision(float value, int precision) {
    std::string text = engine::FormatValue(value);
    auto dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    if (whole.empty()) whole = "0";
    // The fraction is dropped here, not rounded: 3.7 with precision 0 gives "3".
    if (precision <= 0) return whole;
    if (fraction.size() < static_cast<std::size_t>(precision))
        fraction.append(precision - fraction.size(), '0');
    return whole + "." + fraction;
}

int NumberUtils::GetMinorFraction(float value, int precision) {
    float scale = PowerOfTen(precision);
    float finer = PowerOfTen(precision + 1);
    // The scaled value has to fit an int. For 2.75 with precision 0 this is 27 - 20 = 7.
    return FloorToInt(value * finer) -
           FloorToInt(finer * (static_cast<float>(FloorToInt(value * scale)) / scale));
}

float NumberUtils::CircularClamp(float value, float min, float max) {
    float span = max - min;
    // Adding one span lifts values from min - span upwards into range: in [0, 360), -10 gives 350
    // and 370 gives 10. When min equals max the result is NaN.
    return std::fmod(span + value - min, span) + min;
}

} // namespace Quillory::Common::Util
