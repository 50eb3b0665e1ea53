/*
 * Turns a string and its settings into positioned glyphs, character boxes, lines and link boxes.
 * TextLayoutBuilder decodes the text in its constructor; Build then picks a size, runs Pass to
 * choose faces, shape and break lines, and calls Finish to truncate, align and write into the
 * TextLayout. Measuring happens in pixels: units are multiplied by scale_ on the way in and
 * divided by it on the way out, except for glyphs, which stay in pixels. The working arrays, the
 * HarfBuzz buffer and the build counter are static and unlocked, so builds belong on one thread.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/detail/FontFace.h"

#include <algorithm>
#include <cmath>
#include <hb.h>

namespace engine {

namespace {

constexpr char32_t Ellipsis = 0x2026;
// A label never needs more; the rest of a hostile text is dropped as truncated.
constexpr std::size_t MaxCharacters = 100000;
constexpr float Slack = 0.5f;             // pixels of rounding a fit may exceed its box by
constexpr std::size_t ShapingContext = 8; // characters either side of a run

// Characters counted here draw no glyph and are left out of a line's width when they end it. A
// line break is not among them, because BreakLines splits paragraphs on it.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// What HarfBuzz shapes for a character: tabs as spaces, other controls as nothing visible.
hb_codepoint_t ShapingCodePoint(char32_t c) {
    // Characters are replaced, not removed, so codes_ keeps one entry per character and HarfBuzz's
    // cluster numbers still lead back to chars_.
    if (c == '\t') return ' ';
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0x200B;
    return c;
}

// One buffer serves both shaping functions; each resets it first and copies the glyphs out before
// the next call overwrites them.
hb_buffer_t* SharedBuffer() {
    static hb_buffer_t* buffer = hb_buffer_create();
    return buffer;
}

std::uint64_t layoutsBuilt = 0;

// Text with no markup to read: one span in the label's own style.
const TextSpan PlainSpan{};

bool NeedsMarkup(std::string_view text, const TextSettings& settings) {
    return settings.richText && text.find('<') != std::string_view::npos;
}

} // namespace

class TextLayoutBuilder {
public:
    // scale_ falls back to 1 for zero, negative, NaN or infinite input, so later divisions by it
    // stay defined. Decoding has to follow TakeScratch, because it fills chars_, which lives in
    // the scratch.
    TextLayoutBuilder(std::string_view text, const TextSettings& settings)
        : settings_(settings)
        , font_(settings.font ? settings.font : Font::Default())
        , scale_(settings.scale > 0 && std::isfinite(settings.scale) ? settings.scale : 1)
        , scratch_(TakeScratch()) {
        ++layoutsBuilt;
        plainText_ = !NeedsMarkup(text, settings);
        if (plainText_) {
            DecodePlain(text);
        } else {
            rich_ = RichText::Parse(text, true);
            Decode();
        }
    }
    // After a plain build plain_ holds the string the layout gave up in Build's swap, and it goes
    // back to the scratch for the next build to reuse. The shared scratch is only marked free; one
    // made for a nested build is deleted.
    ~TextLayoutBuilder() {
        scratch_->plain.swap(plain_);
        if (scratch_ == &Shared()) sharedInUse_ = false;
        else delete scratch_;
    }
    TextLayoutBuilder(const TextLayoutBuilder&) = delete;
    TextLayoutBuilder& operator=(const TextLayoutBuilder&) = delete;

    // Writes the layout into `layout`, reusing its room.
    void Build(TextLayout& layout) {
        float size = settings_.fontSize;
        // With no positive extent there is nothing to fit into, so the set font size is used.
        if (settings_.resizeTextForBestFit && (settings_.extents.x > 0 || settings_.extents.y > 0))
            size = BestFitSize();
        // Needed even after BestFitSize, whose last trial may be at another size: between 10 and
        // 14, with 12 the largest that fits, the trials run 14, 12, 13 and leave the arrays shaped
        // at 13.
        Pass(size);
        layout.settings_ = settings_;
        if (plainText_) {
            layout.text_.swap(plain_);
        } else {
            layout.text_.clear();
            for (const TextSpan& span : rich_.spans)
                layout.text_ += span.text;
        }
        layout.fontSize_ = size;
        layout.lines_.clear();
        layout.glyphs_.clear();
        layout.links_.clear();
        Finish(layout);
    }

private:
    // One decoded code point. span points into rich_.spans or at PlainSpan, so it must not be
    // followed once the builder is gone; the fields after it are recomputed by each Pass.
    struct Char {
        char32_t codePoint = 0;
        const TextSpan* span = nullptr;
        detail::FontFace* face = nullptr;
        float pixelSize = 0;
        float advance = 0; // pixels
        int glyphBegin = 0;
        int glyphEnd = 0; // glyphs of the cluster this character starts
    };
    // A shaped glyph, measured in pixels. It carries its own face and size because one line may
    // mix several.
    struct Shaped {
        detail::FontFace* face;
        unsigned index;
        float advance;
        float xOffset;
        float yOffset;
        float pixelSize;
    };
    // A half-open range of chars_. Trailing spaces stay in the range although width leaves them
    // out.
    struct Line {
        int begin = 0;
        int end = 0; // exclusive; a closing line break is not part of it
        float width = 0;
        float height = 0;
        float ascent = 0;
        float descent = 0;
        bool ellipsis = false;
        std::vector<Shaped> ellipsisGlyphs;
    };

    void Decode() {
        for (const TextSpan& span : rich_.spans) {
            const char* it = span.text.data();
            const char* end = it + span.text.size();
            while (it != end) {
                if (chars_.size() == MaxCharacters) {
                    dropped_ = true;
                    return;
                }
                chars_.push_back({detail::DecodeUtf8(it, end), &span});
            }
        }
    }

    // The visible text is the text itself, invalid bytes replaced as markup parsing would.
    void DecodePlain(std::string_view text) {
        plain_.swap(scratch_->plain);
        plain_.clear();
        const char* it = text.data();
        const char* end = it + text.size();
        while (it != end) {
            const char32_t codePoint = detail::DecodeUtf8(it, end);
            detail::AppendUtf8(plain_, codePoint);
            if (chars_.size() == MaxCharacters) dropped_ = true;
            else chars_.push_back({codePoint, &PlainSpan});
        }
    }

    // Working room kept between builds, so laying out allocates only while it grows; a build started
    // while another runs (none does today) takes room of its own.
    struct Scratch {
        std::vector<Char> chars;
        std::vector<Shaped> glyphs;
        std::vector<Line> lines;
        std::vector<hb_codepoint_t> codes;
        std::string plain;
    };
    static Scratch& Shared() {
        static Scratch scratch;
        return scratch;
    }
    // Clearing matters for more than tidiness: characters kept from the last build may point to
    // spans that died with its builder. clear() keeps the capacity, which is what makes sharing
    // worthwhile.
    static Scratch* TakeScratch() {
        if (sharedInUse_) return new Scratch();
        sharedInUse_ = true;
        Scratch& shared = Shared();
        shared.chars.clear();
        shared.glyphs.clear();
        shared.lines.clear();
        shared.codes.clear();
        return &shared;
    }

    // NaN and infinities become the default size.
    float PixelSize(float units) const {
        float pixels = units * scale_;
        return std::isfinite(pixels) ? std::clamp(pixels, 1.0f, 500.0f)
                                     : std::clamp(14 * scale_, 1.0f, 500.0f);
    }
    float LineSpacing() const {
        float spacing = settings_.lineSpacing;
        return std::isfinite(spacing) ? std::clamp(spacing, 0.0f, 100.0f) : 1.0f;
    }
    // An extent of zero or less leaves the axis unbounded, so finite widths compared with the
    // limit pass.
    float LimitX() const {
        return settings_.extents.x > 0 ? settings_.extents.x * scale_
                                       : std::numeric_limits<float>::infinity();
    }
    float LimitY() const {
        return settings_.extents.y > 0 ? settings_.extents.y * scale_
                                       : std::numeric_limits<float>::infinity();
    }

    // Tags can only add bold or italic; a span without them keeps the label's own style.
    FontStyle StyleOf(const TextSpan& span) const {
        FontStyle style = settings_.fontStyle;
        if (span.bold) style = WithBold(style, true);
        if (span.italic) style = WithItalic(style, true);
        return style;
    }

    // The family's face when it has the glyph, else the fallback's when that has it.
    detail::FontFace* FaceFor(char32_t codePoint, FontStyle style) const {
        detail::FontFace* own = font_->Face(style);
        if (own && own->HasGlyph(codePoint)) return own;
        detail::FontFace* fallback = font_->FallbackFace(style);
        if (fallback && fallback->HasGlyph(codePoint)) return fallback;
        // When neither face has the glyph, the family's own face stands in. The result is null
        // only when neither face exists; such characters are not shaped and keep zero width.
        return own ? own : fallback;
    }

    // Binary search over whole sizes, which assumes that a size fits whenever a larger one does.
    // The minimum is rounded up and the maximum down, so 10.4 to 14.7 searches 11 to 14, and high
    // is raised to low if they cross. The low returned may never have been tried.
    float BestFitSize() {
        int low = std::max(1, static_cast<int>(std::ceil(settings_.resizeTextMinSize)));
        int high = std::max(low, static_cast<int>(std::floor(settings_.resizeTextMaxSize)));
        if (Pass(static_cast<float>(high))) return static_cast<float>(high);
        // The largest size that fits lies in [low, high); low is the answer when none does.
        while (high - low > 1) {
            int middle = (low + high) / 2;
            (Pass(static_cast<float>(middle)) ? low : high) = middle;
        }
        return static_cast<float>(low);
    }

    // Shapes and breaks the text at a base size; true when it fits the box whole.
    bool Pass(float baseSize) {
        baseSize_ = baseSize;
        glyphs_.clear();
        for (Char& c : chars_) {
            FontStyle style = StyleOf(*c.span);
            // A space or control character takes the face of the character before it in the same
            // span, so a space between two words in the fallback face doesn't split their run. The
            // pointer test keeps &c - 1 inside the array.
            bool attach = (IsSpace(c.codePoint) || c.codePoint < 0x20) && &c != chars_.data();
            c.face = attach && (&c - 1)->span == c.span ? (&c - 1)->face : FaceFor(c.codePoint, style);
            c.pixelSize = PixelSize(c.span->size.value_or(baseSize));
            // Reset on each pass, since best fit shapes the same characters repeatedly and Shape
            // adds to advance.
            c.advance = 0;
            c.glyphBegin = c.glyphEnd = 0;
        }
        ShapeRuns();
        return BreakLines();
    }

    // Cuts the text into runs of one face and pixel size. A line break forms a run of its own that
    // is not shaped, so its advance stays zero. Colour is not compared, so a ligature may cross a
    // colour tag; its glyph then takes the colour of its first character.
    void ShapeRuns() {
        codes_.resize(chars_.size());
        for (std::size_t i = 0; i < chars_.size(); ++i)
            codes_[i] = ShapingCodePoint(chars_[i].codePoint);
        std::size_t start = 0;
        // The index equal to the size closes the last run. Starting at 1 means an empty text never
        // reads chars_[0].
        for (std::size_t i = 1; i <= chars_.size(); ++i) {
            bool split = i == chars_.size() || chars_[i].codePoint == '\n' ||
                         chars_[i - 1].codePoint == '\n' || chars_[i].face != chars_[start].face ||
                         chars_[i].pixelSize != chars_[start].pixelSize;
            if (!split) continue;
            if (chars_[start].face && chars_[start].codePoint != '\n') Shape(start, i);
            start = i;
        }
    }

    void Shape(std::size_t begin, std::size_t end) {
        hb_buffer_t* buffer = SharedBuffer();
        hb_buffer_reset(buffer);
        // A few neighbours on each side are context, so shaping at a run's edges sees them; clusters
        // count from the context's start.
        std::size_t from = begin > ShapingContext ? begin - ShapingContext : 0;
        // For a run from 20 to 25 in a text of 40, from is 12 and to is 33. The run then starts at
        // offset 8, and a glyph with cluster 8 belongs to character 12 + 8 = 20.
        std::size_t to = std::min(codes_.size(), end + ShapingContext);
        hb_buffer_add_codepoints(buffer, codes_.data() + from, static_cast<int>(to - from),
                                 static_cast<unsigned>(begin - from), static_cast<int>(end - begin));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        // Guessing fills in only what is unset, here script and language; the direction stays left
        // to right, as the pen in Emit expects.
        hb_buffer_guess_segment_properties(buffer);
        detail::FontFace* face = chars_[begin].face;
        float pixelSize = chars_[begin].pixelSize;
        hb_shape(face->ShapingFont(pixelSize), buffer, nullptr, 0);

        unsigned count = 0;
        hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned g = 0; g < count; ++g) {
            Char& owner = chars_[from + infos[g].cluster];
            // The first glyph of a cluster sets the start and each one moves the end, which relies
            // on a cluster's glyphs arriving together. Dividing by 64 gives pixels, so an
            // x_advance of 640 is 10.
            if (owner.glyphEnd == owner.glyphBegin) owner.glyphBegin = static_cast<int>(glyphs_.size());
            glyphs_.push_back({face, infos[g].codepoint, positions[g].x_advance / 64.0f,
                               positions[g].x_offset / 64.0f, positions[g].y_offset / 64.0f, pixelSize});
            owner.glyphEnd = static_cast<int>(glyphs_.size());
            owner.advance += positions[g].x_advance / 64.0f;
        }
        SpreadClusterAdvances(begin, end);
    }

    // A cluster of several characters (a ligature) shares its advance evenly among them.
    void SpreadClusterAdvances(std::size_t begin, std::size_t end) {
        // Characters without glyphs belong to the cluster begun before them: a three-letter
        // ligature 18 pixels wide gives each letter 6. Wrapping, boxes and hit tests then have a
        // width per letter, while the glyph itself stays with the first.
        for (std::size_t i = begin; i < end;) {
            std::size_t next = i + 1;
            while (next < end && chars_[next].glyphEnd == chars_[next].glyphBegin)
                ++next;
            if (next - i > 1) {
                float share = chars_[i].advance / static_cast<float>(next - i);
                for (std::size_t j = i; j < next; ++j)
                    chars_[j].advance = share;
            }
            i = next;
        }
    }

    // Spaces at the end don't count, so they neither push a line over its limit nor shift
    // right-aligned text. A range of only spaces has width 0.
    float Width(int begin, int end) const {
        while (end > begin && IsSpace(chars_[static_cast<std::size_t>(end - 1)].codePoint))
            --end;
        float width = 0;
        for (int i = begin; i < end; ++i)
            width += chars_[static_cast<std::size_t>(i)].advance;
        return width;
    }

    // Greedy breaking; true when every line fits the width and all lines the height.
    bool BreakLines() {
        lines_.clear();
        paragraphWidth_ = 0;
        bool wrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
        float limit = LimitX();
        bool fits = true;
        int count = static_cast<int>(chars_.size());
        int paragraph = 0;
        // Running up to and including count ends the last paragraph, which has no line break of
        // its own. An empty text thus gives one empty line, and a text ending in a line break gets
        // an empty last line.
        for (int i = 0; i <= count; ++i) {
            if (i < count && chars_[static_cast<std::size_t>(i)].codePoint != '\n') continue;
            paragraphWidth_ = std::max(paragraphWidth_, Width(paragraph, i));
            // Combined with &= so that each paragraph is still broken into lines after one has
            // failed. Without wrapping the limit is infinite, and an overlong line is caught by
            // the width test below.
            fits &= BreakParagraph(paragraph, i, wrap ? limit : std::numeric_limits<float>::infinity());
            paragraph = i + 1;
        }
        float height = 0;
        for (Line& line : lines_) {
            Measure(line);
            fits &= line.width <= limit + Slack;
            height += line.height;
        }
        return fits && height <= LimitY() + Slack;
    }

    // False when a word had to break inside.
    bool BreakParagraph(int begin, int end, float limit) {
        bool whole = true;
        int lineStart = begin;
        int lastSpace = -1;
        float width = 0;
        for (int i = begin; i < end; ++i) {
            const Char& c = chars_[static_cast<std::size_t>(i)];
            // A space never triggers a break, and i > lineStart keeps at least one character on a
            // line even when it is wider than the box. With 10-pixel characters and a limit of 50,
            // "ab cdef" overflows at e: the line ends after the space, and c and d are measured
            // again for the next. "abcdef" has no space, so it splits before f and whole becomes
            // false, which makes best fit reject the size.
            if (!IsSpace(c.codePoint) && i > lineStart && width + c.advance > limit + Slack) {
                int next = lastSpace >= lineStart ? lastSpace + 1 : i;
                whole &= lastSpace >= lineStart;
                lines_.push_back({lineStart, next});
                lineStart = next;
                lastSpace = -1;
                width = 0;
                for (int j = lineStart; j < i; ++j)
                    width += chars_[static_cast<std::size_t>(j)].advance;
            }
            width += c.advance;
            if (IsSpace(c.codePoint)) lastSpace = i;
        }
        lines_.push_back({lineStart, end});
        return whole;
    }

    void Measure(Line& line) const {
        line.width = Width(line.begin, line.end);
        line.ascent = line.descent = 0;
        float natural = 0;
        for (int i = line.begin; i < line.end; ++i)
            Grow(line, natural, chars_[static_cast<std::size_t>(i)]);
        // An empty line, or one whose characters have no face, takes its metrics from the label's
        // face at the base size. With no face at all, a size of 10 pixels gives ascent 10, descent
        // 2 and height 12 before spacing.
        if (natural == 0) {
            detail::FontFace* face = font_->Face(settings_.fontStyle);
            if (!face) face = font_->FallbackFace(settings_.fontStyle);
            float px = PixelSize(baseSize_);
            line.ascent = face ? face->Ascent(px) : px;
            line.descent = face ? face->Descent(px) : px * 0.2f;
            natural = face ? face->LineHeight(px) : px * 1.2f;
        }
        line.height = natural * LineSpacing();
    }

    // Each metric keeps its maximum over the line, so one enlarged span raises the whole line.
    static void Grow(Line& line, float& natural, const Char& c) {
        if (!c.face) return;
        line.ascent = std::max(line.ascent, c.face->Ascent(c.pixelSize));
        line.descent = std::max(line.descent, c.face->Descent(c.pixelSize));
        natural = std::max(natural, c.face->LineHeight(c.pixelSize));
    }

    // Drops lines below the box, cuts lines with an ellipsis, aligns and writes the result.
    void Finish(TextLayout& layout) {
        // Summed before lines are dropped, because the preferred height covers the whole text.
        float fullHeight = 0;
        for (const Line& line : lines_)
            fullHeight += line.height;
        std::size_t shown = lines_.size();
        if (settings_.verticalOverflow == VerticalWrapMode::Truncate && settings_.extents.y > 0) {
            float height = 0;
            for (shown = 0; shown < lines_.size(); ++shown) {
                height += lines_[shown].height;
                // The first line stays even when it is taller than the box. Three lines of 12 in a
                // 30-pixel box add up to 12, 24 and 36, so two are shown.
                if (shown > 0 && height > LimitY() + Slack) break;
            }
        }
        bool truncated = dropped_ || shown < lines_.size();
        lines_.resize(shown);
        if (settings_.ellipsis) ApplyEllipsis(truncated);

        layout.truncated_ = truncated || cut_;
        layout.preferredWidth_ = paragraphWidth_ / scale_;
        layout.preferredHeight_ = fullHeight / scale_;
        Place(layout);
    }

    void ApplyEllipsis(bool truncated) {
        float limit = LimitX();
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            bool last = i + 1 == lines_.size();
            // A line is cut for being too wide, or for being the last one shown when text after it
            // was dropped.
            if (lines_[i].width > limit + Slack || (last && truncated)) CutWithEllipsis(lines_[i], limit);
        }
    }

    // Face, style and size come from the line's last character before the cut, so the ellipsis
    // matches the text it shortens.
    void CutWithEllipsis(Line& line, float limit) {
        int styleSource = line.end > line.begin ? line.end - 1 : line.begin;
        const Char* source = chars_.empty() ? nullptr : &chars_[static_cast<std::size_t>(styleSource)];
        FontStyle style = source ? StyleOf(*source->span) : settings_.fontStyle;
        detail::FontFace* face = FaceFor(Ellipsis, style);
        float pixelSize = source ? source->pixelSize : PixelSize(baseSize_);
        float advance = face ? ShapeEllipsis(line.ellipsisGlyphs, face, pixelSize) : 0;
        // Six 10-pixel characters with a 10-pixel ellipsis and a limit of 50 lose two, since 40 +
        // 10 fits. In a very narrow box every character goes and the ellipsis stands alone.
        while (line.end > line.begin && Width(line.begin, line.end) + advance > limit + Slack)
            --line.end;
        // Width already ignores these spaces, but PlaceLine would advance over them and leave a
        // gap before the ellipsis.
        while (line.end > line.begin && IsSpace(chars_[static_cast<std::size_t>(line.end - 1)].codePoint))
            --line.end;
        line.width = Width(line.begin, line.end) + advance;
        line.ellipsis = true;
        cut_ = true;
    }

    // Shapes the ellipsis without context. Its glyphs go to the line's own list, because no
    // character in chars_ owns them.
    static float ShapeEllipsis(std::vector<Shaped>& out, detail::FontFace* face, float pixelSize) {
        hb_buffer_t* buffer = SharedBuffer();
        hb_buffer_reset(buffer);
        hb_codepoint_t code = Ellipsis;
        hb_buffer_add_codepoints(buffer, &code, 1, 0, 1);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(face->ShapingFont(pixelSize), buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        float advance = 0;
        for (unsigned g = 0; g < count; ++g) {
            out.push_back({face, infos[g].codepoint, positions[g].x_advance / 64.0f,
                           positions[g].x_offset / 64.0f, positions[g].y_offset / 64.0f, pixelSize});
            advance += positions[g].x_advance / 64.0f;
        }
        return advance;
    }

    Color32 ColorOf(const TextSpan& span) const {
        if (!span.color) return settings_.color;
        Color32 color = *span.color;
        // The tag's alpha is scaled by the label's, so fading the label fades tagged text too.
        // Adding 127 rounds to nearest: 128 and 127 give 16383 / 255 = 64, where plain division
        // would give 63.
        color.a = static_cast<std::uint8_t>((color.a * settings_.color.a + 127) / 255);
        return color;
    }

    void Place(TextLayout& layout) {
        float blockWidth = 0;
        float blockHeight = 0;
        for (const Line& line : lines_) {
            blockWidth = std::max(blockWidth, line.width);
            blockHeight += line.height;
        }
        // The alignment's number is read as a cell in a grid three columns wide: 5 is column 2,
        // row 1. The offset is the index times half the free space, so 40 spare pixels move column
        // 1 by 20 and column 2 by 40. An axis without an extent uses the block's own size as the
        // box.
        int column = static_cast<int>(settings_.alignment) % 3;
        int row = static_cast<int>(settings_.alignment) / 3;
        float boxWidth = settings_.extents.x > 0 ? settings_.extents.x * scale_ : blockWidth;
        float boxHeight = settings_.extents.y > 0 ? settings_.extents.y * scale_ : blockHeight;
        float top = (boxHeight - blockHeight) * static_cast<float>(row) / 2;

        // Characters start out as not shown, and PlaceLine marks those on a kept line. Colours are
        // set first because PlaceLine passes them on to the glyphs.
        layout.characters_.assign(chars_.size(), TextCharacter{});
        for (std::size_t i = 0; i < chars_.size(); ++i)
            layout.characters_[i].color = ColorOf(*chars_[i].span);
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            const Line& line = lines_[l];
            float x = (boxWidth - line.width) * static_cast<float>(column) / 2;
            // Height beyond ascent and descent is split evenly above and below: height 20, ascent
            // 12 and descent 4 put the baseline 14 below the line's top.
            float baseline = top + (line.height - line.ascent - line.descent) / 2 + line.ascent;
            PlaceLine(layout, line, static_cast<int>(l), x, top, baseline);
            layout.lines_.push_back({line.begin, line.end - line.begin, top / scale_, line.height / scale_,
                                     baseline / scale_, line.width / scale_, x / scale_});
            top += line.height;
        }
        layout.size_ = {blockWidth / scale_, blockHeight / scale_};
        // Has to follow the loop, since it reads the boxes and line numbers PlaceLine wrote.
        PlaceLinks(layout);
    }

    void PlaceLine(TextLayout& layout, const Line& line, int index, float x, float top, float baseline) {
        float pen = x;
        // A line break directly after the line is included with zero width and no glyph, so it has
        // a position at the line's end.
        int closing = line.end < static_cast<int>(chars_.size()) &&
                              chars_[static_cast<std::size_t>(line.end)].codePoint == '\n'
                          ? line.end + 1
                          : line.end;
        for (int i = line.begin; i < closing; ++i) {
            const Char& c = chars_[static_cast<std::size_t>(i)];
            TextCharacter& out = layout.characters_[static_cast<std::size_t>(i)];
            float advance = i < line.end ? c.advance : 0;
            out.rect = Rect(pen / scale_, top / scale_, advance / scale_, line.height / scale_);
            out.line = index;
            out.visible = true;
            out.link = c.span->link;
            if (i < line.end && !IsSpace(c.codePoint))
                Emit(layout, glyphs_, c.glyphBegin, c.glyphEnd, pen, baseline, out.color, c.span->color);
            pen += advance;
        }
        if (line.ellipsis) {
            // The pen now stands just after the last kept character, whose colour and tag the
            // ellipsis takes; with none kept it uses the label's colour.
            const bool after = line.end > line.begin;
            Color32 color =
                after ? layout.characters_[static_cast<std::size_t>(line.end - 1)].color : settings_.color;
            Emit(layout, line.ellipsisGlyphs, 0, static_cast<int>(line.ellipsisGlyphs.size()), pen, baseline,
                 color, after ? chars_[static_cast<std::size_t>(line.end - 1)].span->color : std::nullopt);
        }
    }

    // pen is a copy, so advancing it moves only the glyphs of this call. HarfBuzz's y offsets
    // point up while layout y points down, hence the subtraction.
    void Emit(TextLayout& layout, const std::vector<Shaped>& glyphs, int begin, int end, float pen,
              float baseline, Color32 color, std::optional<Color32> tag) {
        for (int g = begin; g < end; ++g) {
            const Shaped& s = glyphs[static_cast<std::size_t>(g)];
            layout.glyphs_.push_back({s.face, s.index, s.pixelSize, pen + s.xOffset, baseline - s.yOffset,
                                      color, tag.value_or(Color32{}), tag.has_value()});
            pen += s.advance;
        }
    }

    void PlaceLinks(TextLayout& layout) const {
        for (const RichTextLink& source : rich_.links) {
            TextLink link{source.id, source.text, source.firstCharacterIndex, source.characterCount, {}};
            // A link's range comes from the parsed text, while characters_ stops at MaxCharacters,
            // so the end is clamped.
            int last = std::min(source.firstCharacterIndex + source.characterCount,
                                static_cast<int>(layout.characters_.size()));
            for (int i = source.firstCharacterIndex; i < last; ++i) {
                const TextCharacter& c = layout.characters_[static_cast<std::size_t>(i)];
                if (!c.visible || c.rect.width <= 0) continue;
                // A box exists only after an earlier character of the same link, so i - 1 is in
                // range. Neighbours on one line widen its box, and a new line starts another.
                bool sameLine =
                    !link.boxes.empty() && layout.characters_[static_cast<std::size_t>(i - 1)].line == c.line;
                if (sameLine) {
                    Rect& box = link.boxes.back();
                    box = Rect::MinMaxRect(std::min(box.xMin(), c.rect.xMin()), box.yMin(),
                                           std::max(box.xMax(), c.rect.xMax()), box.yMax());
                } else {
                    link.boxes.push_back(c.rect);
                }
            }
            layout.links_.push_back(std::move(link));
        }
    }

    static inline bool sharedInUse_ = false;

    const TextSettings& settings_;
    RichText rich_;
    std::shared_ptr<Font> font_;
    float scale_;
    float baseSize_ = 0;
    float paragraphWidth_ = 0;
    bool dropped_ = false;
    bool cut_ = false;
    bool plainText_ = true;
    // Must stay declared before the four references below, which bind through it as members are
    // initialised in declaration order.
    Scratch* scratch_;
    std::vector<Char>& chars_ = scratch_->chars;
    std::vector<Shaped>& glyphs_ = scratch_->glyphs;
    std::vector<Line>& lines_ = scratch_->lines;
    std::vector<hb_codepoint_t>& codes_ = scratch_->codes;
    std::string plain_;
};

std::shared_ptr<const TextLayout> TextLayout::Build(std::string_view text, const TextSettings& settings) {
    auto layout = Make();
    layout->Rebuild(text, settings);
    return layout;
}

// std::make_shared cannot reach the private constructor, hence the plain new.
std::shared_ptr<TextLayout> TextLayout::Make() {
    return std::shared_ptr<TextLayout>(new TextLayout());
}

void TextLayout::Rebuild(std::string_view text, const TextSettings& settings) {
    // The builder keeps a reference to the settings: copy them first when they are this layout's.
    if (&settings == &settings_) {
        const TextSettings own = settings;
        TextLayoutBuilder(text, own).Build(*this);
        return;
    }
    TextLayoutBuilder(text, settings).Build(*this);
}

std::uint64_t TextLayout::builds() {
    return layoutsBuilt;
}

// Takes the point in layout units; where boxes overlap, the link that comes first wins.
int TextLayout::FindLink(Vector2 point) const {
    for (std::size_t i = 0; i < links_.size(); ++i) {
        for (const Rect& box : links_[i].boxes) {
            if (box.Contains(point)) return static_cast<int>(i);
        }
    }
    return -1;
}

// Scans in text order and returns the first match, passing over hidden characters and zero-width
// ones such as line breaks.
int TextLayout::FindCharacter(Vector2 point) const {
    for (std::size_t i = 0; i < characters_.size(); ++i) {
        const TextCharacter& c = characters_[i];
        if (c.visible && c.rect.width > 0 && c.rect.Contains(point)) return static_cast<int>(i);
    }
    return -1;
}

} // namespace engine
