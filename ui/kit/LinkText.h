// The marked-up text of a label with links: where a visible character stands in the markup, the
// markup with one link highlighted, and outside text made safe to put into rich text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Common::UI::Components::Inputs::Texts {

// The byte position in `text` of the visible character `charIndex` (code points from 0): tags take no
// character except "<br>", which counts as one at its ">"; a "<" without a ">" after it, or escaped,
// is an ordinary character. -1 when the text ends first.
int GetTextIndex(std::string_view text, int charIndex);

// `text` with the visible characters first .. first + count - 1 wrapped in a red colour tag; none when
// the last of them is not in the text.
std::optional<std::string> HighlightedText(std::string_view text, int first, int count);

// Text from the feed or from content as rich text that shows as written: every "<" is followed by an
// invisible mark, so no tag (a link, a colour) can be read out of it.
std::string EscapeRichText(std::string_view text);

} // namespace Korvane::Common::UI::Components::Inputs::Texts
