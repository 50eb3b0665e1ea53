// Measurement, wrapping, truncation, ellipsis, alignment and auto-size of laid-out text.
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/detail/FontFace.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace engine {
namespace {

// A zero leaves that side of the box open: without a width nothing wraps, and without a height no
// line is dropped.
TextSettings Settings(float width = 0, float height = 0) {
    TextSettings settings;
    settings.fontSize = 20;
    settings.extents = {width, height};
    return settings;
}

// A character's rect is as wide as the pen's step to the next one, not as its ink. The index must
// lie within characters().
float Advance(const TextLayout& layout, int index) {
    return layout.characters()[static_cast<std::size_t>(index)].rect.width;
}

TEST(TextMeasure, CondensedDigitsShareOneAdvance) {
    TextSettings settings = Settings();
    settings.font = Font::Condensed();
    auto digits = TextLayout::Build("0123456789", settings);
    ASSERT_EQ(digits->characters().size(), 10u);
    // Rules out a font that failed to load and gives every digit a width of zero, which would pass
    // the comparison below.
    EXPECT_GT(Advance(*digits, 0), 5.0f);
    for (int i = 1; i < 10; ++i)
        EXPECT_FLOAT_EQ(Advance(*digits, i), Advance(*digits, 0)) << "digit " << i;
    // So a changing time keeps its width.
    EXPECT_FLOAT_EQ(TextLayout::Build("1:11.111", settings)->size().x,
                    TextLayout::Build("8:08.808", settings)->size().x);
}

TEST(TextMeasure, CondensedIsNarrowerThanRegularAndKerningApplies) {
    TextSettings settings = Settings();
    float regular = TextLayout::Build("1:23.456", settings)->size().x;
    settings.font = Font::Condensed();
    EXPECT_LT(TextLayout::Build("1:23.456", settings)->size().x, regular);
    settings.font = Font::Default();
    auto kerned = TextLayout::Build("AV", settings);
    // Measured one by one, the letters have no neighbour to be kerned against, so the sum is the
    // width without kerning. The pair must come out narrower.
    float apart = TextLayout::Build("A", settings)->size().x + TextLayout::Build("V", settings)->size().x;
    EXPECT_LT(kerned->size().x, apart);
}

TEST(TextMeasure, MissingGlyphsComeFromTheFallback) {
    // The test only means something while the default font lacks the snowman, so it stops here if
    // that changes.
    ASSERT_FALSE(Font::Default()->HasCharacter(U'\u2603'));
    auto layout = TextLayout::Build("a\u2603", Settings());
    ASSERT_EQ(layout->characters().size(), 2u);
    EXPECT_GT(Advance(*layout, 1), 5.0f);
    ASSERT_EQ(layout->glyphs().size(), 2u);
    EXPECT_NE(layout->glyphs()[0].face, layout->glyphs()[1].face);
}

TEST(TextMeasure, PreferredSizesAndLineHeight) {
    TextSettings settings = Settings(0, 0);
    auto one = TextLayout::Build("Lap times", settings);
    float lineHeight = Font::Default()->LineHeight(20);
    EXPECT_NEAR(one->preferredHeight(), lineHeight, 0.01f);
    EXPECT_NEAR(one->preferredWidth(), one->size().x, 0.01f);
    auto two = TextLayout::Build("Lap times\nSector times", settings);
    EXPECT_NEAR(two->preferredHeight(), 2 * lineHeight, 0.01f);
    settings.lineSpacing = 1.5f;
    // Line spacing multiplies the height of both lines, not just the gap between them: 2 lines
    // times 1.5 is 3 line heights.
    EXPECT_NEAR(TextLayout::Build("Lap times\nSector times", settings)->preferredHeight(), 3 * lineHeight,
                0.01f);
    // Scale changes pixels, not units.
    settings = Settings();
    settings.scale = 2;
    // At scale 2 the advances may round to different pixels, so the width in units can differ
    // slightly.
    EXPECT_NEAR(TextLayout::Build("Lap times", settings)->size().x, one->size().x, 0.6f);
}

TEST(TextWrap, BreaksBetweenWordsWithinTheWidth) {
    auto layout = TextLayout::Build("Safety car in this lap", Settings(90, 0));
    ASSERT_GE(layout->lines().size(), 2u);
    for (const TextLine& line : layout->lines())
        EXPECT_LE(line.width, 90.5f);
    // The character count serves as a byte length here, which works only because the text is
    // ASCII. The space at the break still belongs to the first line.
    std::string first = layout->text().substr(0, static_cast<std::size_t>(layout->lines()[0].characterCount));
    EXPECT_TRUE(first == "Safety car " || first == "Safety ") << first;
    // Preferred width ignores the box; preferred height counts the wrapped lines.
    EXPECT_GT(layout->preferredWidth(), 90);
    EXPECT_NEAR(layout->preferredHeight(), layout->lines().size() * Font::Default()->LineHeight(20), 0.01f);
    EXPECT_FALSE(layout->truncated());
}

TEST(TextWrap, LongWordBreaksInsideAndOverflowModeKeepsLinesWhole) {
    // There is no space to break at, so the word is split between letters to stay within the
    // width. With Overflow it stays on one line and runs past the box.
    auto wrapped = TextLayout::Build("Supercalifragilistic", Settings(60, 0));
    EXPECT_GE(wrapped->lines().size(), 2u);
    for (const TextLine& line : wrapped->lines())
        EXPECT_LE(line.width, 60.5f);
    TextSettings settings = Settings(60, 0);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    auto whole = TextLayout::Build("Supercalifragilistic", settings);
    EXPECT_EQ(whole->lines().size(), 1u);
    EXPECT_GT(whole->size().x, 60);
}

TEST(TextWrap, TruncationDropsLinesBelowTheBoxButKeepsTheFirst) {
    float lineHeight = Font::Default()->LineHeight(20);
    // The box holds two lines and one unit more, so the third doesn't fit.
    auto layout = TextLayout::Build("one\ntwo\nthree", Settings(0, lineHeight * 2 + 1));
    EXPECT_EQ(layout->lines().size(), 2u);
    EXPECT_TRUE(layout->truncated());
    // Characters of a dropped line stay in the list, marked as not visible, so indices into the
    // text remain valid.
    EXPECT_FALSE(layout->characters().back().visible);
    // Three units are less than one line, yet the first line is kept.
    EXPECT_EQ(TextLayout::Build("one\ntwo", Settings(0, 3))->lines().size(), 1u);
    TextSettings overflow = Settings(0, lineHeight * 2 + 1);
    overflow.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Build("one\ntwo\nthree", overflow)->lines().size(), 3u);
}

TEST(TextEllipsis, CutLineEndsInAnEllipsisWithinTheWidth) {
    TextSettings settings = Settings(80, 0);
    // Without the ellipsis this mode would let the line run past the box. With it, the line is cut
    // at the width instead of wrapping.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.ellipsis = true;
    auto layout = TextLayout::Build("Championship standings", settings);
    ASSERT_EQ(layout->lines().size(), 1u);
    EXPECT_TRUE(layout->truncated());
    EXPECT_LE(layout->lines()[0].width, 80.5f);
    // The full text has 22 characters. The line counts those still shown, and the ellipsis isn't
    // one of them: it exists only as a glyph.
    EXPECT_LT(layout->lines()[0].characterCount, 22);
    EXPECT_FALSE(layout->characters().back().visible);
    // The last glyph drawn is the ellipsis, after the last shown character.
    const TextLayout::Glyph& last = layout->glyphs().back();
    const TextCharacter& shown =
        layout->characters()[static_cast<std::size_t>(layout->lines()[0].characterCount - 1)];
    EXPECT_GE(last.x, shown.rect.xMax() - 0.5f);
    // Text that fits is left alone.
    auto fits = TextLayout::Build("Lap", settings);
    EXPECT_FALSE(fits->truncated());
    // One glyph for each letter and no ellipsis added.
    EXPECT_EQ(fits->glyphs().size(), 3u);
}

TEST(TextEllipsis, LastLineKeptByTruncationEndsInAnEllipsis) {
    float lineHeight = Font::Default()->LineHeight(20);
    // The width holds either line whole, so the cut comes from the height, which has room for one
    // line only. The ellipsis then stands for the missing second line.
    TextSettings settings = Settings(200, lineHeight + 1);
    settings.ellipsis = true;
    auto layout = TextLayout::Build("Track limits\nTime deleted", settings);
    ASSERT_EQ(layout->lines().size(), 1u);
    EXPECT_TRUE(layout->truncated());
    // A space gives no glyph, so "Track limits" has 11, and the ellipsis adds one.
    EXPECT_EQ(layout->glyphs().size(), std::string("Tracklimits").size() + 1);
}

struct AlignmentCase {
    TextAnchor anchor;
    float x; // expected left of the line as a fraction of the free width
    float y; // expected top as a fraction of the free height
};

TEST(TextAlignment, PlacesTheBlockInTheBox) {
    const AlignmentCase cases[] = {
        {TextAnchor::UpperLeft, 0, 0},     {TextAnchor::MiddleCenter, 0.5f, 0.5f},
        {TextAnchor::LowerRight, 1, 1},    {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::LowerCenter, 0.5f, 1},
    };
    for (const AlignmentCase& c : cases) {
        TextSettings settings = Settings(200, 100);
        settings.alignment = c.anchor;
        auto layout = TextLayout::Build("P1", settings);
        const TextLine& line = layout->lines()[0];
        EXPECT_NEAR(line.x, (200 - line.width) * c.x, 0.01f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(line.top, (100 - line.height) * c.y, 0.01f) << static_cast<int>(c.anchor);
    }
}

TEST(TextBestFit, LargestWholeSizeThatFits) {
    TextSettings settings = Settings(120, 30);
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 6;
    settings.resizeTextMaxSize = 60;
    auto layout = TextLayout::Build("Box box box", settings);
    float size = layout->fontSize();
    EXPECT_EQ(size, std::floor(size));
    // Staying clear of both limits shows that the size came from the fitting and not from the
    // minimum or maximum.
    EXPECT_GT(size, 6);
    EXPECT_LT(size, 60);
    EXPECT_FALSE(layout->truncated());
    EXPECT_EQ(layout->lines().size(), 1u);
    TextSettings bigger = settings;
    bigger.resizeTextForBestFit = false;
    // One size more must fail, otherwise the size found wasn't the largest. It may fail in height,
    // by wrapping to a line that is dropped, or in width.
    bigger.fontSize = size + 1;
    auto tooBig = TextLayout::Build("Box box box", bigger);
    EXPECT_TRUE(tooBig->truncated() || tooBig->size().x > 120.5f);
    // Nothing fits: the minimum.
    settings.extents = {5, 5};
    EXPECT_EQ(TextLayout::Build("Box box box", settings)->fontSize(), 6);
}

TEST(TextLayoutInput, HostileInputStaysBounded) {
    TextSettings settings = Settings(100, 0);
    settings.fontSize = 1e9f;
    auto huge = TextLayout::Build("A", settings);
    EXPECT_LT(huge->size().y, 1000);
    settings = Settings(100, 40);
    // The length of 7 leaves off the last byte, so the string ends in a lone \xe2. Two letters,
    // two spaces and three bad bytes make 7 characters.
    auto invalid = TextLayout::Build(std::string("ok \xff\xfe \xe2\x82", 7), settings);
    EXPECT_EQ(invalid->characters().size(), 7u); // each bad sequence is one U+FFFD
    TextSettings broken = Settings(100, 40);
    // Comparisons with NaN are false, so a plain range check can let it through. The size of the
    // layout must still come out finite and above zero.
    broken.fontSize = std::nanf("");
    broken.lineSpacing = std::numeric_limits<float>::infinity();
    auto nan = TextLayout::Build("NaN\nsize", broken);
    EXPECT_TRUE(std::isfinite(nan->size().x) && std::isfinite(nan->size().y));
    EXPECT_GT(nan->size().x, 0);
    TextSettings wide = Settings();
    wide.fontSize = 400;
    // A long text of one huge glyph puts that glyph in the atlas once.
    GlyphAtlas atlas(1024, 1);
    auto ws = TextLayout::Build(std::string(2000, 'W'), wide);
    // Every W has the same face, glyph index and pixel size, which together identify an atlas
    // entry. The first call rasterises it and the other 1999 find it.
    for (const TextLayout::Glyph& glyph : ws->glyphs())
        atlas.Find(*glyph.face, glyph.index, glyph.pixelSize);
    EXPECT_EQ(atlas.rasterised(), 1u);
    // Thousands of runs (each snowman comes from the fallback face) shape in linear time.
    std::string mixed;
    // The two characters come from different faces, so the text splits into 40000 runs of one
    // character. Work that went over the whole text for each run would be quadratic here.
    for (int i = 0; i < 20000; ++i)
        mixed += "a\u2603";
    EXPECT_EQ(TextLayout::Build(mixed, Settings(300, 0))->characters().size(), 40000u);
    auto empty = TextLayout::Build("", settings);
    // Empty text still has one line, so code that reads the first line needs no special case for
    // it.
    EXPECT_EQ(empty->lines().size(), 1u);
    EXPECT_TRUE(empty->glyphs().empty());
}

// Laid out again in place, a layout must equal one built fresh: nothing of the text before stays.
TEST(TextLayoutRebuild, LaidOutAgainInPlaceEqualsAFreshLayout) {
    struct Step {
        const char* text;
        TextSettings settings;
    };
    TextSettings rich = Settings(120, 0);
    TextSettings cut = Settings(60, 24);
    cut.horizontalOverflow = HorizontalWrapMode::Overflow;
    cut.ellipsis = true;
    TextSettings plainTags = Settings();
    plainTags.richText = false;
    // Each step leaves something behind that the next must not show: wrapped lines before a short
    // time, colours and links before "+0.999", a truncated line before text that fits. Keep such
    // pairs together when adding steps.
    const Step steps[] = {
        {"Safety car in this lap, deployed", Settings(90, 0)},
        {"1:23.456", Settings()},
        {"<color=red>+1</color> <b>LAP</b> <link=x>more</link>", rich},
        {"+0.999", Settings()},
        {"Championship standings after the race", cut},
        {"<b>as written</b>", plainTags},
        {"bad \xff bytes", Settings()},
        {"", Settings()},
        {"1:27.002", Settings()},
    };
    // One layout goes through all the steps, so leftovers can build up, while the one it is
    // compared with is new each time.
    auto layout = TextLayout::Make();
    for (const Step& step : steps) {
        layout->Rebuild(step.text, step.settings);
        auto fresh = TextLayout::Build(step.text, step.settings);
        SCOPED_TRACE(step.text);
        EXPECT_EQ(layout->text(), fresh->text());
        // Sizes are compared exactly, with no tolerance, because the same text and settings must
        // give the same numbers.
        EXPECT_EQ(layout->size(), fresh->size());
        EXPECT_EQ(layout->preferredWidth(), fresh->preferredWidth());
        EXPECT_EQ(layout->preferredHeight(), fresh->preferredHeight());
        EXPECT_EQ(layout->truncated(), fresh->truncated());
        // The counts must match before the loops below, which index both layouts by the fresh
        // one's size.
        ASSERT_EQ(layout->characters().size(), fresh->characters().size());
        for (std::size_t i = 0; i < fresh->characters().size(); ++i) {
            EXPECT_EQ(layout->characters()[i].rect, fresh->characters()[i].rect);
            EXPECT_EQ(layout->characters()[i].color, fresh->characters()[i].color);
            EXPECT_EQ(layout->characters()[i].link, fresh->characters()[i].link);
        }
        ASSERT_EQ(layout->glyphs().size(), fresh->glyphs().size());
        for (std::size_t i = 0; i < fresh->glyphs().size(); ++i) {
            EXPECT_EQ(layout->glyphs()[i].index, fresh->glyphs()[i].index);
            EXPECT_EQ(layout->glyphs()[i].x, fresh->glyphs()[i].x);
            EXPECT_EQ(layout->glyphs()[i].tagged, fresh->glyphs()[i].tagged);
        }
        EXPECT_EQ(layout->lines().size(), fresh->lines().size());
        ASSERT_EQ(layout->links().size(), fresh->links().size());
        for (std::size_t i = 0; i < fresh->links().size(); ++i)
            EXPECT_EQ(layout->links()[i].boxes, fresh->links()[i].boxes);
    }
    // Its own settings as the new ones lay it out the same again.
    layout->Rebuild("again", layout->settings());
    EXPECT_EQ(layout->text(), "again");
}

} // namespace
} // namespace engine
