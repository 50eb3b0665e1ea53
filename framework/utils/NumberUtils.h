// Float helpers that cut, round, pad and wrap numbers for display; 10^precision is taken in float.
#pragma once

#include <string>

namespace Quillory::Common::Util {

class NumberUtils {
public:
    // floor(value * 10^p) / 10^p.
    static float FloorToPrecision(float value, int precision);
    // FloorToPrecision as the float's ordinary text.
    static std::string Format(float value, int precision);
    // floor(value * 100 * 10^p) / 10^p as text: 0.12345 with p = 1 gives "12.3".
    static std::string PercentageFormat(float value, int precision);
    // round(value * 10^p) / 10^p with halves to the even neighbour.
    static float RoundToPrecision(float value, int precision);
    // The value's text with its fraction padded on the right with zeros to at least p digits.
    static std::string PadToPrecision(float value, int precision);
    // The decimal digit at place p + 1 of a positive value.
    static int GetMinorFraction(float value, int precision);
    // Wraps a value into [min, max) by the span; the remainder keeps the dividend's sign.
    static float CircularClamp(float value, float min, float max);
};

} // namespace Quillory::Common::Util
