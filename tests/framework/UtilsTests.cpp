/*
 * Pins down the results of the small helpers for numbers, angles, ranges, text, enums, arrays,
 * colours and lists. Most cases are plain calls with fixed inputs, picked at the edges where
 * rounding, wrapping or missing data decides the result. The list tests use a fixture that
 * captures log lines, because a comparison that throws is reported there and answered with false.
 * The small enums and structs between the tests supply inputs for the templates.
 */
#include "UtilsLogCapture.h"
#include "ValueObjectTestTypes.h"
#include "framework/Framework.h"
#include "framework/utils/AngleClampUtils.h"
#include "framework/utils/ArrayUtils.h"
#include "framework/utils/Attributes.h"
#include "framework/utils/ColourUtils.h"
#include "framework/utils/EnumUtil.h"
#include "framework/utils/FileUtils.h"
#include "framework/utils/ListUtils.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/Range.h"
#include "framework/utils/StringExtensions.h"
#include "framework/utils/StringUtils.h"

#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

using namespace Common::Util;
using Common::Extensions::StringExtensions;

TEST(UtilsTests, NumberUtilsCutRoundAndPadAsDocumented) {
    EXPECT_FLOAT_EQ(NumberUtils::FloorToPrecision(1.239f, 2), 1.23f);
    // Cuts downwards, not towards zero: -123.1 hundredths become -124, hence -1.24.
    EXPECT_FLOAT_EQ(NumberUtils::FloorToPrecision(-1.231f, 2), -1.24f);
    EXPECT_EQ(NumberUtils::Format(1.239f, 2), "1.23");
    EXPECT_EQ(NumberUtils::PercentageFormat(0.12345f, 1), "12.3");
    // Exact halves go to the even neighbour.
    EXPECT_FLOAT_EQ(NumberUtils::RoundToPrecision(0.125f, 2), 0.12f);
    // 0.375 is 37.5 hundredths and goes up to the even 38, where 12.5 above goes down to 12. Both
    // inputs are exact in binary, so they are true halves.
    EXPECT_FLOAT_EQ(NumberUtils::RoundToPrecision(0.375f, 2), 0.38f);
    EXPECT_EQ(NumberUtils::PadToPrecision(1.5f, 3), "1.500");
    EXPECT_EQ(NumberUtils::PadToPrecision(2.0f, 2), "2.00");
    // Padding only adds zeros, so four decimals survive a precision of 2.
    EXPECT_EQ(NumberUtils::PadToPrecision(1.2345f, 2), "1.2345");
    // A precision of 0 drops the fraction without rounding.
    EXPECT_EQ(NumberUtils::PadToPrecision(3.7f, 0), "3");
    // The position counts decimals from zero: in 1.2345, position 0 is the 2 and position 1 the 3.
    EXPECT_EQ(NumberUtils::GetMinorFraction(1.2345f, 1), 3);
    EXPECT_EQ(NumberUtils::GetMinorFraction(7.06f, 0), 0);
}

TEST(UtilsTests, CircularClampWrapsIntoSpan) {
    EXPECT_FLOAT_EQ(NumberUtils::CircularClamp(370.0f, 0.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(NumberUtils::CircularClamp(-10.0f, 0.0f, 360.0f), 350.0f);
    // The upper end wraps to the lower one, so 360 is never a result for this span.
    EXPECT_FLOAT_EQ(NumberUtils::CircularClamp(360.0f, 0.0f, 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(NumberUtils::CircularClamp(45.0f, -180.0f, 180.0f), 45.0f);
}

TEST(UtilsTests, ClampAngleUnwindsOnceThenClamps) {
    EXPECT_FLOAT_EQ(AngleClampUtils::ClampAngle(-370.0f, -180.0f, 180.0f), -10.0f);
    // 200 is less than a full turn, so nothing is unwound and the limit of 90 applies.
    EXPECT_FLOAT_EQ(AngleClampUtils::ClampAngle(200.0f, -90.0f, 90.0f), 90.0f);
    EXPECT_FLOAT_EQ(AngleClampUtils::ClampAngle(-100.0f, -90.0f, 90.0f), -90.0f);
    // One turn is taken off, 725 - 360 = 365, and no second one, although 5 would be the same
    // direction.
    EXPECT_FLOAT_EQ(AngleClampUtils::ClampAngle(725.0f, -720.0f, 720.0f), 365.0f);
}

TEST(UtilsTests, RangeIncludesEndsAndInvalidRangesRelateToNothing) {
    Range<int> range{1, 5};
    EXPECT_TRUE(range.IsValid());
    EXPECT_TRUE(range.ContainsValue(1));
    EXPECT_TRUE(range.ContainsValue(5));
    EXPECT_FALSE(range.ContainsValue(6));
    EXPECT_TRUE((Range<int>{2, 4}).IsInsideRange(range));
    EXPECT_TRUE(range.ContainsRange(Range<int>{1, 5}));
    EXPECT_FALSE(range.ContainsRange(Range<int>{0, 3}));

    Range<int> reversed{5, 1};
    EXPECT_FALSE(reversed.IsValid());
    EXPECT_FALSE(reversed.IsInsideRange(Range<int>{0, 10}));
    EXPECT_FALSE(reversed.ContainsRange(Range<int>{2, 3}));
    // Both ends of the reversed range lie between 0 and 10, so only the validity check can make
    // this false.
    EXPECT_FALSE((Range<int>{0, 10}).ContainsRange(reversed));
    EXPECT_EQ(range.ToString(), "[1 - 5]");
}

TEST(UtilsTests, RemoveFileExtensionKeepsTextBeforeFirstDot) {
    // Everything from the first dot goes, so a double extension is removed whole.
    EXPECT_EQ(FileUtils::RemoveFileExtension("archive.tar.gz"), "archive");
    EXPECT_EQ(FileUtils::RemoveFileExtension("SessionInfo.json"), "SessionInfo");
    EXPECT_EQ(FileUtils::RemoveFileExtension("README"), "README");
    EXPECT_EQ(FileUtils::RemoveFileExtension(""), "");
}

TEST(UtilsTests, RichTextWrappers) {
    EXPECT_EQ(StringExtensions::Tint("Start", "red"), "<color=red>Start</color>");
    EXPECT_EQ(StringExtensions::Bold("a"), "<b>a</b>");
    EXPECT_EQ(StringExtensions::Italics("a"), "<i>a</i>");
    EXPECT_EQ(StringExtensions::Size("a", 12), "<size=12>a</size>");
}

TEST(UtilsTests, Utf8BytesRoundTripAndMalformedBytesBecomeReplacementCharacters) {
    std::string text = "Caf\xC3\xA9";
    auto bytes = StringUtils::GetUTF8ByteArrayFromString(text);
    // Three ASCII letters take a byte each and the accented one takes two.
    EXPECT_EQ(bytes.size(), 5u);
    EXPECT_EQ(StringUtils::GetStringFromByteArray(bytes), text);

    // 0xC3 announces a two-byte character, but 'b' cannot continue it, so 0xC3 alone is replaced
    // and 'b' is kept. 0xFF is not valid anywhere in UTF-8.
    std::vector<std::uint8_t> malformed{'a', 0xC3, 'b', 0xFF};
    // The literal is split because a 'b' straight after \xBD would be read as another hex digit.
    EXPECT_EQ(StringUtils::GetStringFromByteArray(malformed), "a\xEF\xBF\xBD"
                                                              "b\xEF\xBF\xBD");
}

TEST(UtilsTests, StreamToTextReadsFromCurrentPosition) {
    auto stream = StringUtils::ConvertDataStringToStream("{\"a\":1}");
    EXPECT_EQ(StringUtils::ConvertStreamToDataString(*stream), "{\"a\":1}");

    auto partlyRead = StringUtils::ConvertDataStringToStream("abcdef");
    partlyRead->ignore(2);
    // The unread tail only: no zero bytes stand in for what was already read.
    EXPECT_EQ(StringUtils::ConvertStreamToDataString(*partlyRead), "cdef");
}

namespace utils_tests {

// EnumDescription has to stay in the same namespace as this enum: the helper's template is
// included earlier and finds the function through its argument's type.
enum class DeveloperFolder { Main = 0, Staging = 1, Local = 2 };
BOOST_DESCRIBE_ENUM(DeveloperFolder, Main, Staging, Local)

const char* EnumDescription(DeveloperFolder value) {
    switch (value) {
    case DeveloperFolder::Main:
        return "main-team";
    case DeveloperFolder::Staging:
        return "staging";
    default:
        // Null means no description of its own, so Local is reported under its member name.
        return nullptr;
    }
}

// Has no EnumDescription at all, which must also lead to the member name.
enum class Plain { First, Second };
BOOST_DESCRIBE_ENUM(Plain, First, Second)

} // namespace utils_tests

TEST(UtilsTests, EnumDescriptionFallsBackToMemberName) {
    EXPECT_EQ(EnumUtil::GetEnumDescription(utils_tests::DeveloperFolder::Main), "main-team");
    EXPECT_EQ(EnumUtil::GetEnumDescription(utils_tests::DeveloperFolder::Local), "Local");
    EXPECT_EQ(EnumUtil::GetEnumDescription(utils_tests::Plain::Second), "Second");
}

TEST(UtilsTests, ArrayAddAppendsToCopyAndNoneStaysNone) {
    // An empty array and no array are different inputs: the first gains an element, the second
    // stays without a value.
    std::optional<std::vector<int>> empty = std::vector<int>{};
    EXPECT_EQ(ArrayUtils::Add(empty, 7), (std::vector<int>{7}));
    std::optional<std::vector<int>> two = std::vector<int>{1, 2};
    EXPECT_EQ(ArrayUtils::Add(two, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(two->size(), 2u);
    EXPECT_FALSE(ArrayUtils::Add(std::optional<std::vector<int>>{}, 1).has_value());
}

TEST(UtilsTests, TechDebtTextNamesSeverity) {
    using namespace Common::Attributes;
    // Being constexpr, this also requires that the attribute can be built at compile time.
    constexpr TechDebt debt("layout is rebuilt twice", TechDebtSeverity::Mid);
    EXPECT_EQ(debt.ToString(), "[Mid] TechDebt because layout is rebuilt twice");
    EXPECT_EQ(debt.Severtity, TechDebtSeverity::Mid);
}

namespace {

struct ColourCase {
    const char* text;
    engine::Color32 expected;
};

} // namespace

TEST(UtilsTests, ColourTextParsesHexWithAlphaFromTheNumbersSize) {
    // Expected colours are in red, green, blue, alpha order. Six digits give alpha 255. With eight
    // digits the leading pair is not simply copied: 7F is expected to give alpha 0, and FF gives
    // 255.
    const ColourCase cases[] = {
        {"", {0, 0, 0, 0}},           {"#FF0000", {255, 0, 0, 255}},
        {"FF0000", {255, 0, 0, 255}}, {"#12ab34", {0x12, 0xAB, 0x34, 255}},
        {"7F00FF00", {0, 255, 0, 0}}, {"FF00FF00", {0, 255, 0, 255}},
    };
    for (const auto& c : cases) {
        auto colour = ColourUtils::ToColor32(c.text);
        EXPECT_TRUE(ColourUtils::ColorEquals(colour, c.expected)) << c.text << " gave " << colour.ToString();
    }
    // Rejected are letters that are not hex digits, nine digits, which exceed 32 bits, and a lone
    // "#", although empty text is accepted above.
    EXPECT_THROW(ColourUtils::ToColor32("#GG0000"), engine::FormatException);
    EXPECT_THROW(ColourUtils::ToColor32("123456789"), engine::FormatException);
    EXPECT_THROW(ColourUtils::ToColor32("#"), engine::FormatException);
}

TEST(UtilsTests, ColourHexAndComparisons) {
    EXPECT_EQ(ColourUtils::ToHex(engine::Color32(255, 0, 0, 255)), "FFFF0000");
    // Alpha comes first in the text but last in the constructor, and each part keeps two digits,
    // so 0x05 is written as 05.
    EXPECT_EQ(ColourUtils::ToHex(engine::Color32(0x12, 0xAB, 0x34, 0x05)), "0512AB34");
    EXPECT_FALSE(ColourUtils::ColorEquals(engine::Color32(1, 2, 3, 4), engine::Color32(1, 2, 3, 5)));
    // Alpha plays no part in the distance.
    EXPECT_TRUE(ColourUtils::Approximately(engine::Color(1, 0, 0, 0), engine::Color(0.9f, 0, 0, 1), 0.2f));
    // Red differs by 0.3, more than the 0.2 allowed; the pair above differs by only 0.1.
    EXPECT_FALSE(ColourUtils::Approximately(engine::Color(1, 0, 0), engine::Color(0.7f, 0, 0), 0.2f));
}

using UtilsListTests = UtilsLogCapture;

TEST_F(UtilsListTests, ListEqualsComparesAsSetsOfEqualElements) {
    auto a = std::make_shared<value_object_test_types::PlainVO>();
    auto b = std::make_shared<value_object_test_types::PlainVO>();
    using List = std::vector<std::shared_ptr<value_object_test_types::PlainVO>>;
    List ab{a, b}, ba{b, a}, aab{a, a, b}, abb{a, b, b}, justA{a}, twiceA{a, a}, empty;
    EXPECT_TRUE(ListUtils::Equals(ab, ba));
    // Equal sizes and the same distinct elements are enough; how often each one occurs does not
    // count.
    EXPECT_TRUE(ListUtils::Equals(aab, abb));
    // The same distinct elements, but sizes 1 and 2, so the lists differ.
    EXPECT_FALSE(ListUtils::Equals(justA, twiceA));
    // No list is not the same as an empty one. The element type is spelled out because nullptr
    // gives the compiler nothing to deduce it from.
    EXPECT_FALSE(ListUtils::Equals<std::shared_ptr<value_object_test_types::PlainVO>>(nullptr, &empty));
    EXPECT_TRUE(ListUtils::Equals<int>(nullptr, nullptr));

    // Equality by the elements' own class.
    using Named = std::vector<std::shared_ptr<value_object_test_types::NamedVO>>;
    Named left{std::make_shared<value_object_test_types::NamedVO>("x")};
    Named right{std::make_shared<value_object_test_types::NamedVO>("x")};
    EXPECT_TRUE(ListUtils::Equals(left, right));
    // Shows that the false answers above were real results, since a comparison that threw would
    // also give false but leave a line.
    EXPECT_TRUE(log.lines.empty());
}

namespace utils_tests {

struct Fragile {
    bool operator==(const Fragile&) const { throw std::runtime_error("cannot compare"); }
};

} // namespace utils_tests

TEST_F(UtilsListTests, ListEqualsLogsAFailingComparisonAndAnswersFalse) {
    // Both lists need one element: with different sizes or no elements the throwing comparison
    // might not be reached.
    std::vector<utils_tests::Fragile> one(1), other(1);
    EXPECT_FALSE(ListUtils::Equals(one, other));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, engine::LogType::Error);
    // Tests only how the line starts, so whatever follows the message is left open. Type names are
    // printed with dots in place of double colons.
    EXPECT_EQ(
        log.lines[0].text.rfind(
            "[ListUtils] Equals(utils_tests.Fragile[1], utils_tests.Fragile[1]) Error=cannot compare", 0),
        0u)
        << log.lines[0].text;
}
