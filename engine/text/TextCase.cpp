/*
 * Converts case one code point at a time, with GLib supplying the mapping. The two public
 * functions differ only in the function they hand to MapCase, which maps ASCII bytes directly and
 * decodes, maps and re-encodes the rest.
 */
#include "engine/text/TextCase.h"

#include <glib.h>

namespace engine {

namespace {

template <class Map> std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    const char* it = text.data();
    const char* end = text.data() + text.size();
    while (it != end) {
        if (static_cast<unsigned char>(*it) < 0x80) {
            out += static_cast<char>(map(static_cast<unsigned char>(*it++)));
            continue;
        }
        // Multi-byte: map when the sequence is valid, else copy the byte as it is.
        const gchar* next = g_utf8_find_next_char(it, end);
        // GLib returns null when no further character starts before end, so the last sequence runs
        // to end.
        if (!next) next = end;
        gunichar c = g_utf8_get_char_validated(it, next - it);
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            // Only one byte is consumed, so decoding is tried again at the very next byte.
            out += *it++;
            continue;
        }
        char encoded[6];
        out.append(encoded, static_cast<std::size_t>(g_unichar_to_utf8(map(c), encoded)));
        it = next;
    }
    return out;
}

} // namespace

std::string ToUpperInvariant(std::string_view text) {
    return MapCase(text, [](gunichar c) { return g_unichar_toupper(c); });
}

std::string ToLowerInvariant(std::string_view text) {
    return MapCase(text, [](gunichar c) { return g_unichar_tolower(c); });
}

} // namespace engine
