// Colour parsing, hexadecimal text and comparisons.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillory::Common::Util {

class ColourUtils {
public:
    // Empty text gives (0, 0, 0, 0). Otherwise every "#" is dropped and the rest (an optional "0x",
    // then one to eight hexadecimal digits) is read into a 32-bit signed number for ToColor32(int);
    // anything else throws engine::FormatException.
    static engine::Color32 ToColor32(std::string_view color);
    // Red from bits 16-23, green 8-15, blue 0-7; alpha 255 below 0x1000000 (negatives included), else 0.
    static engine::Color32 ToColor32(std::int32_t rgb);
    // Eight upper-case digits AARRGGBB, without "#".
    static std::string ToHex(engine::Color32 color);
    // The squared distance of the red, green and blue channels is below distance squared; alpha is ignored.
    static bool Approximately(engine::Color a, engine::Color b, float distance);
    // All four bytes equal.
    static bool ColorEquals(engine::Color32 me, engine::Color32 them);
};

} // namespace Quillory::Common::Util
