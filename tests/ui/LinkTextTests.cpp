// Links in rich text: visible characters mapped into the markup (tags, "<br>", a stray "<"), the
// highlight of one link, outside text that cannot bring its own tags, and the addresses a link opens.
#include "engine/text/RichText.h"
#include "ui/kit/LinkPolicy.h"
#include "ui/kit/LinkText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Korvane::Common::UI::Components::Inputs::Texts;

} // namespace

TEST(LinkTextTests, VisibleCharactersMapPastTagsAndABreakCountsAtItsClosingBracket) {
    const std::string linked = "Read <link=rules>the rules</link> now";
    const std::string broken = "Line<br>Next";
    struct Case {
        const std::string& text;
        int visible;
        int position;
    } cases[] = {
        {linked, 0, 0},
        {linked, 5, 17},  // the first linked character: right after the opening tag
        {linked, 13, 25}, // the last linked character
        {linked, 14, 33}, // the space after the closing tag
        {linked, 40, -1},
        {broken, 3, 3},
        {broken, 4, 7},   // the break: its ">"
        {broken, 5, 8},   // the character after the break
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTextIndex(c.text, c.visible), c.position) << c.text << " " << c.visible;
    EXPECT_EQ(GetTextIndex("a < b", 2), 2); // a "<" without ">" is a character
    EXPECT_EQ(GetTextIndex("1:27.348 \xC2\xB0" "C", 10), 11); // code points, not bytes
}

TEST(LinkTextTests, AHighlightWrapsExactlyTheLinkedWordsInsideTheLinkTags) {
    const std::string text = "Read <link=rules>the rules</link> now";
    EXPECT_EQ(HighlightedText(text, 5, 9),
              "Read <link=rules><color=#ff0000>the rules</color></link> now");
    EXPECT_EQ(HighlightedText(text, 30, 9), std::nullopt);
    EXPECT_EQ(HighlightedText("A<br>B", 2, 1), "A<br><color=#ff0000>B</color>");
}

TEST(LinkTextTests, EscapedTextShowsAsWrittenAndCarriesNoLink) {
    const std::string hostile = "CAR 1 <link=intent://pay>TAP HERE</link> <color=#00ff00>ok</color>";
    const engine::RichText parsed = engine::RichText::Parse(EscapeRichText(hostile));
    EXPECT_TRUE(parsed.links.empty());
    for (const auto& span : parsed.spans)
        EXPECT_FALSE(span.color.has_value());
    EXPECT_EQ(engine::StripRichText(parsed.PlainText()).find("TAP HERE") != std::string::npos, true);
    // Escaped, the "<" counts as a visible character again.
    EXPECT_EQ(GetTextIndex(EscapeRichText("<b>x"), 0), 0);
    EXPECT_EQ(EscapeRichText("no tags 1:27.348"), "no tags 1:27.348");
}

TEST(LinkTextTests, OnlyHttpsAndLoopbackHttpAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/live?session=9", true},
        {"HTTPS://example.org/", true},
        {"http://localhost:8080/help", true},
        {"http://127.0.0.1/help", true},
        {"http://[::1]/help", true},
        {"http://example.org/help", false},
        {"http://127.0.0.1@example.org/", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"timingapp://open?token=abc", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOpenableLink(c.url), c.opens) << c.url;
    EXPECT_EQ(WithoutQuery("timingapp://open?token=abc#x"), "timingapp://open");
    EXPECT_EQ(WithoutQuery("intent://scan/#Intent;end"), "intent://scan/");
}
