/*
 * Converts between colour text, packed 32-bit numbers and Color32, and compares colours. Text is
 * parsed into a number first, and the integer overload then splits it into channels: "#FF8000"
 * becomes 0x00FF8000 and so red 255, green 128, blue 0, alpha 255.
 */
#include "framework/utils/ColourUtils.h"

#include "engine/core/Format.h"

namespace Quillory::Common::Util {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

engine::Color32 ColourUtils::ToColor32(std::string_view color) {
    if (color.empty()) return engine::Color32(0, 0, 0, 0);
    std::string hex;
    for (char c : color)
        if (c != '#') hex += c;
    // A "0x" prefix is allowed, as in the usual hexadecimal conversions.
    std::string_view digitsText = hex;
    // A bare "0x" keeps its prefix and then fails on the "x".
    if (digitsText.size() > 2 && digitsText[0] == '0' && (digitsText[1] == 'x' || digitsText[1] == 'X'))
        digitsText.remove_prefix(2);
    std::uint32_t bits = 0;
    int digits = 0;
    for (char c : digitsText) {
        int digit = HexDigit(c);
        if (digit < 0)
            throw engine::FormatException(engine::Format("'{0}' is not a hexadecimal colour", color));
        // Counted before the shift, so no digit is pushed out of the 32 bits; leading zeros count
        // too.
        if (++digits > 8)
            throw engine::FormatException(engine::Format("'{0}' has more than eight digits", color));
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    // Reached by text such as "#" alone.
    if (digits == 0) throw engine::FormatException(engine::Format("'{0}' has no hexadecimal digits", color));
    return ToColor32(static_cast<std::int32_t>(bits));
}

engine::Color32 ColourUtils::ToColor32(std::int32_t rgb) {
    auto channel = [rgb](int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xFF); };
    // The comparison is signed: 0xFF102030 is negative and gives 255, while 0x40102030 gives 0.
    std::uint8_t alpha = rgb < 0x1000000 ? 255 : 0;
    return engine::Color32(channel(16), channel(8), channel(0), alpha);
}

std::string ColourUtils::ToHex(engine::Color32 color) {
    return engine::Format("{0:X2}{1:X2}{2:X2}{3:X2}", color.a, color.r, color.g, color.b);
}

bool ColourUtils::Approximately(engine::Color a, engine::Color b, float distance) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    // Comparing squares saves the root. The test is strict, so equal colours with distance 0 give
    // false.
    return dr * dr + dg * dg + db * db < distance * distance;
}

bool ColourUtils::ColorEquals(engine::Color32 me, engine::Color32 them) {
    return me.r == them.r && me.g == them.g && me.b == them.b && me.a == them.a;
}

} // namespace Quillory::Common::Util
