/*
 * Reads markup in one pass and cuts the visible text into spans wherever the style changes. Parser
 * collects code points in a pending string; a tag that ReadTag recognises and Apply accepts first
 * flushes that string under the old style, then changes the style state. A refused tag changes
 * nothing, and its '<' goes through as an ordinary character. Links are recorded beside the spans,
 * with positions counted in code points. StripRichText is the same parse with only the text kept.
 */
#include "engine/text/RichText.h"

#include "engine/text/detail/FontFace.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // tolower needs a value in the unsigned char range, so bytes of UTF-8 sequences, which can be
    // negative as char, are cast first.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts 3, 4, 6 or 8 digits without the '#', and gives none for other lengths or a character
// that is not a hex digit. The index wraps at 8, so a longer input stays inside the array until
// the switch refuses its length.
std::optional<Color32> ParseHexColor(std::string_view hex) {
    std::array<int, 8> digits{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if ((digits[i % 8] = HexDigit(hex[i])) < 0) return std::nullopt;
    }
    // A short digit stands for itself doubled: 8 gives 8 * 17 = 136, the same as "88" (8 * 16 +
    // 8). So "f80" becomes 255, 136, 0 with alpha 255.
    auto channel = [&](int i, bool shortForm) {
        return static_cast<std::uint8_t>(shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1]);
    };
    switch (hex.size()) {
    case 3:
        return Color32(channel(0, true), channel(1, true), channel(2, true), 255);
    case 4:
        return Color32(channel(0, true), channel(1, true), channel(2, true), channel(3, true));
    case 6:
        return Color32(channel(0, false), channel(1, false), channel(2, false), 255);
    case 8:
        return Color32(channel(0, false), channel(1, false), channel(2, false), channel(3, false));
    default:
        return std::nullopt;
    }
}

// The views point into the text being parsed, so a Tag is valid only as long as that text.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
    bool hasValue = false;
    std::size_t length = 0; // bytes from '<' to '>' inclusive
};

// A tag at the start of `text` ("<b>", "</color>", "<size=20>", "<link=\"id\">", "<br/>").
std::optional<Tag> ReadTag(std::string_view text) {
    // Tags are short: a '<' with no '>' soon after is text, and the scan stays linear.
    std::size_t close = text.substr(0, 1024).find('>');
    if (text.size() < 3 || text[0] != '<' || close == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(1, close - 1);
    // In "<3 <b>" the first '<' finds the '>' of the later tag. Refusing it here keeps "<3 " as
    // text and lets "<b>" be read when the parser reaches it.
    if (inside.find('<') != std::string_view::npos) return std::nullopt;
    Tag tag;
    tag.length = close + 1;
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
    } else if (!inside.empty() && inside.back() == '/') {
        inside.remove_suffix(1);
    }
    // Without '=' the position is npos, and substr then takes the whole inside as the name.
    std::size_t equals = inside.find('=');
    tag.name = inside.substr(0, equals);
    if (equals != std::string_view::npos) {
        tag.hasValue = true;
        tag.value = inside.substr(equals + 1);
        // Quotes are removed only as a matching pair; a lone or mismatched quote stays part of the
        // value.
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front())
            tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    if (tag.name.empty()) return std::nullopt;
    return tag;
}

// The number must fill the whole text apart from an optional "px": "20px" gives 20, "20pt" gives
// none. Writing the test as !(value > 0) also refuses NaN, and a positive size below 1, such as
// 0.5, is raised to 1.
std::optional<float> ParseSize(std::string_view text) {
    if (text.size() > 2 && EqualsIgnoreCase(text.substr(text.size() - 2), "px")) text.remove_suffix(2);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return std::clamp(value, 1.0f, 500.0f);
}

// Pending text belongs to the style in force since the last flush, so a method that changes style
// must call Flush before touching the state. Each parser serves one Run, which moves the result
// out.
class Parser {
public:
    RichText Run(std::string_view text) {
        while (!text.empty()) {
            if (text.front() == '<') {
                if (auto tag = ReadTag(text); tag && Apply(*tag)) {
                    text.remove_prefix(tag->length);
                    continue;
                }
            }
            const char* it = text.data();
            AppendVisible(detail::DecodeUtf8(it, text.data() + text.size()));
            // DecodeUtf8 moves the pointer past what it read, so the distance is the number of
            // bytes consumed.
            text.remove_prefix(static_cast<std::size_t>(it - text.data()));
        }
        Flush();
        // Links still open at the end of the text run to its last character.
        for (int open : linkStack_)
            result_.links[static_cast<std::size_t>(open)].characterCount =
                characters_ - result_.links[static_cast<std::size_t>(open)].firstCharacterIndex;
        return std::move(result_);
    }

private:
    // True when the tag is one this markup knows and it changed the state.
    bool Apply(const Tag& tag) {
        if (EqualsIgnoreCase(tag.name, "br")) {
            if (tag.closing || tag.hasValue) return false;
            // A line break changes no style, so it joins the pending span without a flush.
            AppendVisible(U'\n');
            return true;
        }
        if (EqualsIgnoreCase(tag.name, "b")) return Toggle(bold_, tag);
        if (EqualsIgnoreCase(tag.name, "i")) return Toggle(italic_, tag);
        if (EqualsIgnoreCase(tag.name, "color")) return tag.closing ? Pop(colors_, tag) : PushColor(tag);
        if (EqualsIgnoreCase(tag.name, "size")) return tag.closing ? Pop(sizes_, tag) : PushSize(tag);
        if (EqualsIgnoreCase(tag.name, "link")) return tag.closing ? CloseLink(tag) : OpenLink(tag);
        return false;
    }

    // Depth is counted, so in "<b><b>x</b>y</b>" the y is still bold. A closing tag at depth zero
    // is refused, which leaves it visible.
    bool Toggle(int& depth, const Tag& tag) {
        if (tag.hasValue || (tag.closing && depth == 0)) return false;
        Flush();
        depth += tag.closing ? -1 : 1;
        return true;
    }

    // Removing the top value brings back the enclosing one, or the label's own when the stack
    // becomes empty.
    template <class T> bool Pop(std::vector<T>& stack, const Tag& tag) {
        if (tag.hasValue || stack.empty()) return false;
        Flush();
        stack.pop_back();
        return true;
    }

    // The value is checked before the flush, so an unknown colour neither splits the span nor
    // alters the stack.
    bool PushColor(const Tag& tag) {
        auto color = ParseTextColor(tag.value);
        if (!color) return false;
        Flush();
        colors_.push_back(*color);
        return true;
    }

    bool PushSize(const Tag& tag) {
        auto size = ParseSize(tag.value);
        if (!size) return false;
        Flush();
        sizes_.push_back(*size);
        return true;
    }

    bool OpenLink(const Tag& tag) {
        Flush();
        // Indices are kept rather than pointers, because the links vector may reallocate as more
        // links open.
        linkStack_.push_back(static_cast<int>(result_.links.size()));
        result_.links.push_back({std::string(tag.value), {}, characters_, 0});
        return true;
    }

    bool CloseLink(const Tag& tag) {
        if (tag.hasValue || linkStack_.empty()) return false;
        Flush();
        RichTextLink& link = result_.links[static_cast<std::size_t>(linkStack_.back())];
        link.characterCount = characters_ - link.firstCharacterIndex;
        linkStack_.pop_back();
        return true;
    }

    // The same bytes go to each open link, so an outer link's text includes that of a link nested
    // in it. The counter rises by one per code point, whatever its length in bytes.
    void AppendVisible(char32_t codePoint) {
        std::size_t before = pending_.size();
        detail::AppendUtf8(pending_, codePoint);
        for (int open : linkStack_)
            result_.links[static_cast<std::size_t>(open)].text.append(pending_, before, std::string::npos);
        ++characters_;
    }

    void Flush() {
        // Tags with nothing between them, as in "<b></b>", produce no span.
        if (pending_.empty()) return;
        TextSpan span;
        span.text = std::move(pending_);
        span.bold = bold_ > 0;
        span.italic = italic_ > 0;
        if (!colors_.empty()) span.color = colors_.back();
        if (!sizes_.empty()) span.size = sizes_.back();
        // A span names only the innermost open link.
        span.link = linkStack_.empty() ? -1 : linkStack_.back();
        result_.spans.push_back(std::move(span));
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        pending_.clear();
    }

    RichText result_;
    std::string pending_;
    int characters_ = 0;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<Color32> colors_;
    std::vector<float> sizes_;
    std::vector<int> linkStack_;
};

} // namespace

std::string RichText::PlainText() const {
    std::string text;
    for (const TextSpan& span : spans)
        text += span.text;
    return text;
}

RichText RichText::Parse(std::string_view text, bool markup) {
    if (markup) return Parser().Run(text);
    RichText plain;
    TextSpan span;
    // Plain text is decoded and encoded again as in the markup path, so malformed bytes are
    // treated alike in both.
    for (const char* it = text.data(); it != text.data() + text.size();)
        detail::AppendUtf8(span.text, detail::DecodeUtf8(it, text.data() + text.size()));
    if (!span.text.empty()) plain.spans.push_back(std::move(span));
    return plain;
}

std::optional<Color32> ParseTextColor(std::string_view name) {
    if (!name.empty() && name.front() == '#') return ParseHexColor(name.substr(1));
    static constexpr std::pair<std::string_view, Color32> Named[] = {
        {"red", {255, 0, 0, 255}},       {"green", {0, 128, 0, 255}},         {"blue", {0, 0, 255, 255}},
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},           {"yellow", {255, 255, 0, 255}},
        {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},     {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},  {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
        {"brown", {165, 42, 42, 255}},   {"lightblue", {173, 216, 230, 255}}, {"darkblue", {0, 0, 160, 255}},
        {"lime", {0, 255, 0, 255}},      {"silver", {192, 192, 192, 255}},    {"maroon", {128, 0, 0, 255}},
        {"navy", {0, 0, 128, 255}},      {"olive", {128, 128, 0, 255}},       {"teal", {0, 128, 128, 255}},
        {"aqua", {0, 255, 255, 255}},    {"fuchsia", {255, 0, 255, 255}},
    };
    for (const auto& [known, color] : Named) {
        if (EqualsIgnoreCase(known, name)) return color;
    }
    return std::nullopt;
}

std::string StripRichText(std::string_view text) {
    return RichText::Parse(text).PlainText();
}

} // namespace engine
