// Rich-text markup: spans, colour runs in the laid-out text, the link table and its hit test.
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Red{255, 0, 0, 255};

// Anything that isn't a complete, known tag with a valid value is kept as written, so a stray
// bracket or a bad colour never loses text. A tag left open applies to the end and is still
// removed from the plain text.
TEST(RichTextParse, TagsBecomeSpansAndUnknownMarkupStaysText) {
    struct Case {
        const char* markup;
        const char* plain;
        std::size_t spans;
    };
    // A span is a stretch of text in one style. "<b>P1</b> HAM" gives two, bold "P1" and plain "
    // HAM", while nested tags around one letter give one. A line break becomes a newline inside
    // its span, so "a<br>b" stays a single span.
    const Case cases[] = {
        {"<b>P1</b> HAM", "P1 HAM", 2},
        {"<i><b>x</b></i>", "x", 1},
        {"a<br>b", "a\nb", 1},
        {"a<br/>b", "a\nb", 1},
        {"<unknown>x</unknown>", "<unknown>x</unknown>", 1},
        {"</b>x", "</b>x", 1},
        {"<color=notacolour>x</color>", "<color=notacolour>x</color>", 1},
        {"<size=abc>x", "<size=abc>x", 1},
        {"3 < 4 > 2", "3 < 4 > 2", 1},
        {"<b>open", "open", 1},
        {"<", "<", 1},
    };
    for (const Case& c : cases) {
        RichText rich = RichText::Parse(c.markup);
        EXPECT_EQ(rich.PlainText(), c.plain) << c.markup;
        EXPECT_EQ(rich.spans.size(), c.spans) << c.markup;
    }
    // With the second argument false, nothing is parsed and the tags are part of the text.
    EXPECT_EQ(RichText::Parse("<b>x</b>", false).PlainText(), "<b>x</b>");
    EXPECT_EQ(StripRichText("<color=#ff0000>Red</color> flag"), "Red flag");
}

TEST(RichTextParse, SpanStylesNest) {
    // Each letter from a to e falls in its own span, because a tag opens or closes between them.
    // An inner span keeps what the outer tags set: "d" has size 30 and still the colour given for
    // "c".
    RichText rich = RichText::Parse("<b>a<i>b<color=#00ff0080>c<size=30>d</size></color></i></b>e");
    ASSERT_EQ(rich.spans.size(), 5u);
    EXPECT_TRUE(rich.spans[0].bold && !rich.spans[0].italic);
    EXPECT_TRUE(rich.spans[1].bold && rich.spans[1].italic);
    EXPECT_EQ(rich.spans[2].color, Color32(0, 255, 0, 128));
    EXPECT_EQ(rich.spans[3].size, 30.0f);
    EXPECT_EQ(rich.spans[3].color, Color32(0, 255, 0, 128));
    // Once the tags are closed, the colour and size of "e" test as false, meaning not set, rather
    // than holding some default value.
    EXPECT_FALSE(rich.spans[4].bold || rich.spans[4].color || rich.spans[4].size);
}

TEST(RichTextParse, Colours) {
    EXPECT_EQ(ParseTextColor("#f00"), Red);
    EXPECT_EQ(ParseTextColor("#FF000080"), Color32(255, 0, 0, 128));
    EXPECT_EQ(ParseTextColor("Red"), Red);
    EXPECT_EQ(ParseTextColor("grey"), Color32(128, 128, 128, 255));
    // In the short forms each hex digit is doubled, so the alpha digit 8 becomes 0x88, which is
    // 136.
    EXPECT_EQ(ParseTextColor("#f008"), Color32(255, 0, 0, 136));
    // Five digits fit none of the accepted lengths, g is no hex digit, and a colour name must
    // match as a whole, so "reddish" isn't read as "red".
    EXPECT_FALSE(ParseTextColor("#ff000"));
    EXPECT_FALSE(ParseTextColor("#gg0000"));
    EXPECT_FALSE(ParseTextColor("reddish"));
}

TEST(RichTextLayout, ColourRunsReachTheCharactersAndGlyphs) {
    TextSettings settings;
    settings.fontSize = 20;
    settings.color = {255, 255, 255, 128};
    auto layout = TextLayout::Build("<color=#ff0000>12</color>3<color=blue>4</color>", settings);
    ASSERT_EQ(layout->text(), "1234");
    const auto& chars = layout->characters();
    // A tag's colour replaces the label's; the label's alpha still applies.
    EXPECT_EQ(chars[0].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(chars[1].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(chars[2].color, Color32(255, 255, 255, 128));
    EXPECT_EQ(chars[3].color, Color32(0, 0, 255, 128));
    ASSERT_EQ(layout->glyphs().size(), 4u);
    EXPECT_EQ(layout->glyphs()[1].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(layout->glyphs()[2].color, Color32(255, 255, 255, 128));
}

TEST(RichTextLayout, BoldAndSizeChangeTheFaceAndTheLine) {
    TextSettings settings;
    settings.fontSize = 20;
    // The newline adds no glyph, so glyph 0 is the regular m, glyph 1 the bold one and glyph 2 the
    // large one on the second line. That line is as high as its own text needs: 40 against 20
    // gives twice the height.
    auto layout = TextLayout::Build("m<b>m</b>\n<size=40>m</size>", settings);
    EXPECT_NE(layout->glyphs()[0].face, layout->glyphs()[1].face);
    ASSERT_EQ(layout->lines().size(), 2u);
    EXPECT_NEAR(layout->lines()[1].height, 2 * layout->lines()[0].height, 0.01f);
    EXPECT_EQ(layout->glyphs()[2].pixelSize, 40);
}

TEST(RichTextLinks, TableAndHitTestUnderAPoint) {
    TextSettings settings;
    settings.fontSize = 20;
    // The width holds the whole sentence on one line, which is why each link has a single box
    // here.
    settings.extents = {400, 0};
    auto layout = TextLayout::Build("Read <link=\"terms\">the <b>terms</b></link> and <link=help>help</link>",
                                    settings);
    ASSERT_EQ(layout->links().size(), 2u);
    const TextLink& terms = layout->links()[0];
    EXPECT_EQ(terms.id, "terms");
    EXPECT_EQ(terms.text, "the terms");
    // Positions count characters of the plain text, not of the markup. "Read " takes 0 to 4, so
    // the link starts at 5, and "the terms" is 9 long with its space, the inner bold tags not
    // counted.
    EXPECT_EQ(terms.firstCharacterIndex, 5);
    EXPECT_EQ(terms.characterCount, 9);
    EXPECT_EQ(layout->links()[1].id, "help");
    ASSERT_EQ(terms.boxes.size(), 1u);

    const Rect& box = terms.boxes[0];
    EXPECT_EQ(layout->FindLink(box.center()), 0);
    EXPECT_EQ(layout->FindLink(layout->links()[1].boxes[0].center()), 1);
    const Rect& read = layout->characters()[1].rect; // the "e" of "Read"
    EXPECT_EQ(layout->FindLink(read.center()), -1);
    // y grows downwards, so this point lies 5 units below the link's box, where there is no link
    // and the result is -1.
    EXPECT_EQ(layout->FindLink({box.center().x, box.yMax() + 5}), -1);
    EXPECT_EQ(layout->FindCharacter(read.center()), 1);
}

TEST(RichTextLinks, WrappedLinkHasABoxPerLine) {
    TextSettings settings;
    settings.fontSize = 20;
    // The narrow box breaks the link's text over several lines. Each piece gets its own box, and a
    // hit in one of them gives the same link index.
    settings.extents = {90, 0};
    auto layout = TextLayout::Build("See <link=rules>the sporting regulations</link>", settings);
    const TextLink& link = layout->links()[0];
    ASSERT_GE(link.boxes.size(), 2u);
    for (const Rect& box : link.boxes)
        EXPECT_EQ(layout->FindLink(box.center()), 0);
    EXPECT_GT(link.boxes[1].y, link.boxes[0].y);
}

} // namespace
} // namespace engine
