/*
 * Requests the character set from each listed font at start, in the listed sizes and styles, and
 * records each request.
 */
#include "shell/helpers/FontPrecache.h"

namespace Korvane {

void FontPrecache::Start() {
    if (Fonts.empty()) return;
    // An empty list still gives one pass: size 0, the default, and the normal style.
    const std::vector<int> sizes = fontSizes.empty() ? std::vector<int>{0} : fontSizes;
    const std::vector<engine::FontStyle> styles =
        fontStyles.empty() ? std::vector<engine::FontStyle>{engine::FontStyle::Normal} : fontStyles;
    for (const auto& font : Fonts) {
        if (!font) continue;
        for (int size : sizes) {
            if (size < 0 || size > 50) continue;
            for (engine::FontStyle style : styles) {
                font->RequestCharactersInTexture(Charset, size == 0 ? DefaultSize : static_cast<float>(size), style);
                // Records the size as listed: 0 stays 0 here, though 14 was requested.
                requests_.push_back({font.get(), size, style});
            }
        }
    }
}

} // namespace Korvane
