/*
 * Maps visible characters to byte positions in UTF-8 markup, and uses those positions to colour a
 * range or neutralise tags.
 */
#include "ui/kit/LinkText.h"

namespace Korvane::Common::UI::Components::Inputs::Texts {

namespace {

// U+200B, which the text engine draws as nothing.
constexpr std::string_view EscapeMark = "\xE2\x80\x8B";

// Takes the byte count from the lead byte, so 0xE2 gives 3; continuation bytes are not checked.
std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

int GetTextIndex(std::string_view text, int charIndex) {
    int visible = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // In "a<b>c" character 1 is the "c" at byte 4, since the tag is stepped over without
        // counting.
        if (text[at] == '<' && text.substr(at + 1, EscapeMark.size()) != EscapeMark) {
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                if (text.substr(at, close - at + 1) != "<br>") {
                    at = close + 1;
                    continue;
                }
                // The position of ">" is a single byte, so a range ending on a line break takes in
                // the whole tag.
                if (visible++ == charIndex) return static_cast<int>(close);
                at = close + 1;
                continue;
            }
        }
        if (visible++ == charIndex) return static_cast<int>(at);
        at += CodePointLength(static_cast<unsigned char>(text[at]));
    }
    return -1;
}

std::optional<std::string> HighlightedText(std::string_view text, int first, int count) {
    const int start = GetTextIndex(text, first);
    const int end = GetTextIndex(text, first + count - 1);
    if (start < 0 || end < 0) return std::nullopt;
    // The end is the last character's first byte, so its length is added to avoid cutting it.
    const std::size_t after = static_cast<std::size_t>(end) + CodePointLength(static_cast<unsigned char>(text[end]));
    std::string marked;
    // The two colour tags add 15 + 8 = 23 bytes.
    marked.reserve(text.size() + 24);
    marked.append(text.substr(0, start));
    marked.append("<color=#ff0000>");
    marked.append(text.substr(start, after - start));
    marked.append("</color>");
    marked.append(text.substr(after));
    return marked;
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        escaped.push_back(c);
        if (c == '<') escaped.append(EscapeMark);
    }
    return escaped;
}

} // namespace Korvane::Common::UI::Components::Inputs::Texts
