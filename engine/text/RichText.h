// Rich-text markup: <b>, <i>, <color=#rrggbb>, <color=#rrggbbaa> or <color=name>, <size=n>, <br> and
// <link=id>, each closed by its </tag>. Parsing splits a text into spans of one style; anything
// that is not a well-formed known tag stays in the text as written, so markup never hides input.
#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
    std::string text; // UTF-8, tags removed; "\n" for <br> and line breaks
    bool bold = false;
    bool italic = false;
    std::optional<Color32> color; // none: the label's colour
    std::optional<float> size;    // none: the label's size
    int link = -1;                // index in RichText::links, or -1
};

struct RichTextLink {
    std::string id;
    std::string text;            // the visible text between the tags
    int firstCharacterIndex = 0; // in code points of the visible text
    int characterCount = 0;
};

struct RichText {
    std::vector<TextSpan> spans;
    std::vector<RichTextLink> links;

    // The visible text: spans joined.
    std::string PlainText() const;

    // Tags read only when `markup` is true; otherwise one span of the whole text. Tags nest; a
    // closing tag with no open one is kept as text. Sizes are clamped to 1..500.
    static RichText Parse(std::string_view text, bool markup = true);
};

// "red", "green", "blue", "white", "black", "yellow", "cyan", "magenta", "grey"/"gray", "orange",
// "purple", "brown", "lightblue", "darkblue", "lime", "silver", "maroon", "navy", "olive", "teal",
// "aqua", "fuchsia" (case-insensitive), or "#rgb", "#rgba", "#rrggbb", "#rrggbbaa".
std::optional<Color32> ParseTextColor(std::string_view name);

// The text with every tag Parse would read removed (for plain-text logs and measurements).
std::string StripRichText(std::string_view text);

} // namespace engine
