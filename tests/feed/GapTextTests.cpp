/*
 * Shortens runs of null list elements in JSON text and expands them again, expecting the very text
 * that went in. Each table row goes through CompactGaps; a row that compacts then goes through
 * ExpandedGapsLength and ExpandGaps, while the other rows check what must be left alone.
 */
#include "feed/handler/GapText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Joins the nulls with commas and no spaces, so a count of 3 gives null,null,null and a count of 0
// gives an empty text.
std::string Nulls(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += i ? ",null" : "null";
    return text;
}

// Whatever is compacted expands back to exactly the text it came from; only runs of null list
// elements shrink, never nulls that are member values or text that merely reads "null".
TEST(GapText, RunsOfListGapsCompactAndExpandToTheSameText) {
    // The shortest run expected to compact is 4 nulls; the row with 3 must be refused.
    struct Case {
        const char* name;
        std::string json;
        bool compacts;
    } cases[] = {
        {"run at the start", "{\"A\":[" + Nulls(999) + ",1]}", true},
        {"run at the end", "{\"A\":[1," + Nulls(6) + "]}", true},
        {"whole list", "{\"A\":[" + Nulls(5) + "]}", true},
        {"two runs and nested lists", "{\"A\":[[" + Nulls(4) + "],2," + Nulls(7) + ",[1]]}", true},
        {"run followed by a list", "{\"A\":[" + Nulls(4) + ",[null,1]]}", true},
        {"short run", "{\"A\":[" + Nulls(3) + ",1]}", false},
        {"member values", R"({"A":null,"B":null,"C":null,"D":null,"E":null})", false},
        {"inside a text", "{\"A\":\"[" + Nulls(8) + "]\"}", false},
        {"after an escaped quote", "{\"A\":\"\\\"[" + Nulls(8) + "]\",\"B\":[" + Nulls(4) + "]}", true},
        {"no lists", R"({"A":{"B":1}})", false},
    };
    for (const auto& c : cases) {
        std::string compact;
        ASSERT_EQ(FeedHandler::CompactGaps(c.json, compact), c.compacts) << c.name;
        if (!c.compacts) continue;
        EXPECT_LT(compact.size(), c.json.size()) << c.name;
        EXPECT_EQ(FeedHandler::ExpandedGapsLength(compact), c.json.size()) << c.name;
        std::string expanded;
        EXPECT_EQ(FeedHandler::ExpandGaps(compact, expanded), c.json) << c.name;
    }
    // A million-element list is about five million characters of JSON, yet its compact form must
    // stay under 32.
    std::string compact;
    FeedHandler::CompactGaps("{\"A\":[" + Nulls(999'999) + ",1]}", compact);
    EXPECT_LT(compact.size(), 32u);
}

} // namespace
