// Text laid out in a box: shaped with HarfBuzz, broken into lines, aligned, truncated, with every
// visible character's box, the lines, the link table and hit tests. Coordinates are layout units
// with the origin at the box's top-left corner, x to the right and y downwards. Immutable once
// built and shared; an owner that holds the only reference may lay it out again in place, which
// reuses its room (a plain text laid out again allocates nothing once the room has grown). Building
// is main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
class FontFace;
}

struct TextCharacter {
    Rect rect;     // its advance box on its line: x, line top, advance, line height
    Color32 color; // final colour
    int line = -1; // -1 when not shown (cut by truncation or an ellipsis)
    int link = -1; // index in links(), or -1
    bool visible = false;
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float top = 0;      // units from the box top
    float height = 0;   // line height with spacing
    float baseline = 0; // units from the box top
    float width = 0;    // advance width of its characters
    float x = 0;        // left edge after alignment
};

struct TextLink {
    std::string id;
    std::string text;
    int firstCharacterIndex = 0;
    int characterCount = 0;
    std::vector<Rect> boxes; // one per line it spans
};

class TextLayout {
public:
    // Never fails: missing fonts give advances of zero; an absurd size is clamped to 1..500 px.
    static std::shared_ptr<const TextLayout> Build(std::string_view text, const TextSettings& settings);
    // An empty layout to lay out into.
    static std::shared_ptr<TextLayout> Make();
    // Lays the text out again into this layout, keeping its room. Only for a layout nobody else reads.
    void Rebuild(std::string_view text, const TextSettings& settings);
    // Layouts built in this process (for tests and benchmarks).
    static std::uint64_t builds();

    const TextSettings& settings() const { return settings_; }
    // The visible text (tags removed, upper-cased or not as given), UTF-8.
    const std::string& text() const { return text_; }
    // The size used, after auto-size.
    float fontSize() const { return fontSize_; }

    // Extent of the lines shown (width of the widest, height of all with spacing).
    Vector2 size() const { return size_; }
    // What a layout element asks for: the width with no wrapping, and the height of the lines when
    // wrapped at the box width (all lines, nothing truncated).
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    // True when lines or characters were dropped to fit the box.
    bool truncated() const { return truncated_; }

    // One per code point of text(), shown or not; a line break sits at the end of its line.
    const std::vector<TextCharacter>& characters() const { return characters_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<TextLink>& links() const { return links_; }

    // Index in links() of the link under a point, or -1.
    int FindLink(Vector2 point) const;
    // Index in characters() under a point, or -1.
    int FindCharacter(Vector2 point) const;

    // A glyph to draw: its face, glyph index and pen position (pixels from the box top-left,
    // baseline), for the atlas. Its colour is the settings' colour unless a colour tag gave it one.
    struct Glyph {
        detail::FontFace* face = nullptr;
        unsigned index = 0;
        float pixelSize = 0;
        float x = 0;
        float y = 0;
        Color32 color; // final, under settings().color
        Color32 tag;   // the tag's own colour when tagged
        bool tagged = false;
    };
    const std::vector<Glyph>& glyphs() const { return glyphs_; }

private:
    friend class TextLayoutBuilder;
    TextLayout() = default;

    TextSettings settings_;
    std::string text_;
    float fontSize_ = 0;
    Vector2 size_;
    float preferredWidth_ = 0;
    float preferredHeight_ = 0;
    bool truncated_ = false;
    std::vector<TextCharacter> characters_;
    std::vector<TextLine> lines_;
    std::vector<TextLink> links_;
    std::vector<Glyph> glyphs_;
};

} // namespace engine
