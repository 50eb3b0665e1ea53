/*
 * Parses a hash sign and three or four hexadecimal byte pairs into a colour.
 */
#include "ui/authoring/ColourText.h"

#include <charconv>

namespace Quillory::Sprigo::UI::Authoring {

std::optional<engine::Color> ParseColourText(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so "#FF8000" gives 255, 128, 0, 255.
    unsigned char bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first non-hexadecimal character, so "1G" parses as 1 and only
        // the end check rejects it.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(value);
    }
    return engine::Color(engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

} // namespace Quillory::Sprigo::UI::Authoring
