/*
 * Compares and hashes text settings so that they can key a hashed container. Both functions read
 * the font by address and the colour by value. Settings that compare equal must hash equal, so the
 * hash may leave out a field the equality reads, but must not add one it ignores.
 */
#include "engine/text/TextSettings.h"

#include <functional>

namespace engine {

namespace {

// One byte per channel, alpha on top: a=1, r=2, g=3, b=4 gives 0x01020304.
std::uint32_t Pack(Color32 c) {
    return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
           static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

} // namespace

bool operator==(const TextSettings& a, const TextSettings& b) {
    // Exact comparisons: the cache must not confuse two sizes that round alike.
    return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.color == b.color &&
           a.alignment == b.alignment && a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.ellipsis == b.ellipsis &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.resizeTextForBestFit == b.resizeTextForBestFit && a.resizeTextMinSize == b.resizeTextMinSize &&
           a.resizeTextMaxSize == b.resizeTextMaxSize && a.extents.x == b.extents.x &&
           a.extents.y == b.extents.y && a.scale == b.scale;
}

std::size_t HashValue(const TextSettings& s) {
    std::size_t hash = std::hash<const void*>()(s.font.get());
    auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    std::hash<float> floats;
    mix(floats(s.fontSize));
    mix(Pack(s.color));
    // The small fields share one word, each in its own bits. Alignment runs up to 8 (LowerRight),
    // so it takes bits 2 to 5 and the horizontal mode starts at 6.
    mix(static_cast<std::size_t>(s.fontStyle) | static_cast<std::size_t>(s.alignment) << 2 |
        static_cast<std::size_t>(s.horizontalOverflow) << 6 |
        static_cast<std::size_t>(s.verticalOverflow) << 7 | static_cast<std::size_t>(s.ellipsis) << 8 |
        static_cast<std::size_t>(s.richText) << 9 | static_cast<std::size_t>(s.resizeTextForBestFit) << 10);
    mix(floats(s.lineSpacing));
    mix(floats(s.extents.x));
    mix(floats(s.extents.y));
    mix(floats(s.scale));
    // With auto-size off, settings that differ only in these limits share a hash, and the equality
    // still tells them apart.
    if (s.resizeTextForBestFit) {
        mix(floats(s.resizeTextMinSize));
        mix(floats(s.resizeTextMaxSize));
    }
    return hash;
}

} // namespace engine
