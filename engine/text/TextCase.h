// Upper- and lower-casing of UTF-8 text by Unicode's simple case mapping, the same in every
// locale: "é" becomes "É", "ł" "Ł", "ß" stays "ß". One code point maps to one, so character
// indexes (links, carets) survive. Invalid UTF-8 bytes pass through unchanged.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

} // namespace engine
