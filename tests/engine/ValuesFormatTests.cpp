/*
 * Pins down the text that composite format strings produce for numbers, enums, pointers and
 * objects, along with the strict parsing of numbers and bools. The expected results follow .NET
 * conventions, including specifiers, custom patterns, alignment and brace escapes. Small local
 * types each offer text in a different way, through a member, a member taking a specifier, or a
 * free function, to exercise how Format picks one. Most tests hand pairs of expected and actual
 * text to one helper, and malformed input has to throw FormatException.
 */
#include "engine/core/Format.h"

#include <boost/describe/enum.hpp>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

enum class Weather { Dry, Wet };
// Describing the enum gives Format its enumerator names. Plain further down is left undescribed on
// purpose of contrast: its value prints as the number 3.
BOOST_DESCRIBE_ENUM(Weather, Dry, Wet)

enum class Flags : int { None = 0, Yellow = 1, Red = 2, Blue = 4 };
// The values are single bits, so a combination can be printed as a list of names.
BOOST_DESCRIBE_ENUM(Flags, None, Yellow, Red, Blue)

enum class Plain { A = 3 };

struct Named {
    std::string ToString() const { return "named"; }
};

// Has both overloads, so a test can tell whether a specifier was handed on: {0} gives "plain" and
// {0:X} gives "spec:X".
struct WithSpec {
    std::string ToString() const { return "plain"; }
    std::string ToString(std::string_view spec) const { return "spec:" + std::string(spec); }
};

struct Free {};
// Found through argument-dependent lookup, so it has to stay in the same namespace as Free.
std::string ToString(const Free&) {
    return "free";
}

struct Case {
    std::string expected;
    std::string actual;
};

// The strings are formatted while the list is being built, so an exception from Format ends the
// test before any pair is compared.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual);
}

TEST(ValuesFormat, IntegerSpecifiersMatchDotNet) {
    using engine::Format;
    // D and X set a minimum digit count: the sign is not counted (-7 gives -007) and longer
    // numbers are not cut. X on a negative int shows its 32-bit two's complement, hence eight F
    // digits for -1. An 8-bit integer prints as a number and not as a character.
    ExpectAll({
        {"5", Format("{0}", 5)},
        {"-42", Format("{0}", -42)},
        {"007", Format("{0:D3}", 7)},
        {"-007", Format("{0:D3}", -7)},
        {"12345", Format("{0:D3}", 12345)},
        {"FF", Format("{0:X2}", 255)},
        {"0A", Format("{0:X2}", 10)},
        {"ff", Format("{0:x}", 255)},
        {"FFFFFFFF", Format("{0:X}", -1)},
        {"C8", Format("{0:X2}", std::uint8_t{200})},
        {"1,234,567", Format("{0:N0}", 1234567)},
        {"12.00", Format("{0:F2}", 12)},
        {"1.23E+04", Format("{0:G3}", 12345)},
        {"18446744073709551615", Format("{0}", UINT64_MAX)},
        {"-9223372036854775808", Format("{0}", INT64_MIN)},
        {"FF00AA11", Format("{0:X2}{1:X2}{2:X2}{3:X2}", 255, 0, 170, 17)},
    });
}

TEST(ValuesFormat, FloatingSpecifiersRoundHalfAwayFromZero) {
    using engine::Format;
    // Halves move away from zero: 2.5 gives 3 and -2.5 gives -3. The double nearest to 1.005 lies
    // slightly below it, yet 1.01 is expected, so rounding cannot start from the exact binary
    // value. A result that rounds to zero loses its minus sign, as -0.2 does. E writes three
    // exponent digits where G writes two.
    ExpectAll({
        {"3.14", Format("{0:F2}", 3.14159)},
        {"3", Format("{0:F0}", 2.5)},
        {"-3", Format("{0:F0}", -2.5)},
        {"0.13", Format("{0:F2}", 0.125f)},
        {"1.01", Format("{0:F2}", 1.005)},
        {"24", Format("{1:F0}", 0, 23.7f)},
        {"0", Format("{0:F0}", -0.2)},
        {"1,234.6", Format("{0:N1}", 1234.56)},
        {"50 %", Format("{0:P0}", 0.5)},
        {"12.3 %", Format("{0:P1}", 0.1234)},
        {"1.23E+004", Format("{0:E2}", 12345.678)},
        {"1.234568E+004", Format("{0:E}", 12345.678)},
        {"1.23E+04", Format("{0:G3}", 12345.678)},
        {"0.30000000000000004", Format("{0:R}", 0.1 + 0.2)},
    });
}

TEST(ValuesFormat, DefaultTextOfNumbersAndBools) {
    using engine::Format;
    // Default text keeps up to 7 significant digits for float and 15 for double, which hides
    // binary noise: 0.1 + 0.2 prints 0.3 here but 0.30000000000000004 with R. Exponents appear
    // from 1E+15 upward and at 1E-05, while 0.0001 is still written out.
    ExpectAll({
        {"0.1", Format("{0}", 0.1f)},
        {"1", Format("{0}", 1.0)},
        {"0.5", Format("{0}", 0.5)},
        {"0.3333333", Format("{0}", 1.0f / 3)},
        {"0.333333333333333", Format("{0}", 1.0 / 3)},
        {"0.3", Format("{0}", 0.1 + 0.2)},
        {"0.9", Format("{0}", 0.3f + 0.6f)},
        {"1E+15", Format("{0}", 1e15)},
        {"123456789", Format("{0}", 123456789.0)},
        {"0.0001", Format("{0}", 0.0001)},
        {"1E-05", Format("{0}", 0.00001)},
        {"-12.5", Format("{0}", -12.5)},
        {"0", Format("{0}", -0.0)},
        {"NaN", Format("{0}", std::nan(""))},
        {"-Infinity", Format("{0}", -1.0 / 0.0)},
        {"True", Format("{0}", true)},
        {"False", Format("{0}", false)},
        {"x", Format("{0}", 'x')},
    });
}

TEST(ValuesFormat, CustomNumericPatterns) {
    using engine::Format;
    // A 0 forces a digit and a # prints one only if it is significant, so zero under # gives empty
    // text. Semicolons separate positive, negative and zero sections, and the negative section
    // supplies its own sign, so -5 becomes (5). A comma just before the point divides by a
    // thousand: 1234 becomes 1.234 and prints as 1.2K.
    ExpectAll({
        {"1:02:03", Format("{0:0}:{1:00}:{2:00}", 1, 2, 3)},
        {"12:34:56", Format("{0:0}:{1:00}:{2:00}", 12, 34, 56)},
        {"3.14", Format("{0:0.00}", 3.14159)},
        {"1,234,567", Format("{0:#,##0}", 1234567)},
        {"0", Format("{0:#,##0}", 0)},
        {"1.5", Format("{0:0.##}", 1.5)},
        {"1", Format("{0:0.##}", 1.0)},
        {"50%", Format("{0:00%}", 0.5)},
        {"", Format("{0:#}", 0)},
        {"(5)", Format("{0:0;(0)}", -5)},
        {"zero", Format("{0:0;-0;zero}", 0)},
        {".46", Format("{0:#.##}", 0.456)},
        {"-01.3", Format("{0:00.0}", -1.25)},
        {"1235", Format("{0:0}", 1234.5)},
        {"1.2K", Format("{0:0,.0K}", 1234)},
        {"#5", Format("{0:\\#0}", 5)},
        {"5 laps", Format("{0:0' laps'}", 5)},
    });
}

TEST(ValuesFormat, AlignmentAndEscapes) {
    using engine::Format;
    // A positive width aligns right and a negative one left, and text wider than the field is kept
    // whole. Width counts characters and not bytes: the two-byte UTF-8 letter in the last row gets
    // two spaces to fill three places. In {{{0}}} the outer pairs are escapes around a normal
    // item.
    ExpectAll({
        {"   42", Format("{0,5}", 42)},
        {"42   |", Format("{0,-5}|", 42)},
        {"  3.50", Format("{0,6:F2}", 3.5)},
        {"toolong", Format("{0,3}", "toolong")},
        {"{1}", Format("{{{0}}}", 1)},
        {"{}", Format("{{}}")},
        {"\xc3\xa9  |", Format("{0,-3}|", "\xc3\xa9")},
    });
}

TEST(ValuesFormat, TextPointersOptionalsAndObjects) {
    using engine::Format;
    // A null C string must format as empty text and not be read.
    const char* none = nullptr;
    std::string text = "abc";
    auto number = std::make_shared<int>(7);
    std::shared_ptr<int> empty;
    Named named;
    const Named* namedPointer = &named;
    // Pointers and optionals print what they hold, or nothing when empty. An exception prints its
    // what() text.
    ExpectAll({
        {"abc|abc|lit", Format("{0}|{1}|{2}", text, std::string_view(text), "lit")},
        {"[]", Format("[{0}]", none)},
        {"7", Format("{0}", number)},
        {"", Format("{0}", empty)},
        {"", Format("{0}", std::optional<int>())},
        {"4", Format("{0}", std::optional<int>(4))},
        {"named", Format("{0}", named)},
        {"named", Format("{0}", namedPointer)},
        {"plain spec:X", Format("{0} {0:X}", WithSpec())},
        {"free", Format("{0}", Free())},
        {"boom", Format("{0}", std::runtime_error("boom"))},
    });
}

TEST(ValuesFormat, EnumsPrintNamesFlagSetsAndNumbers) {
    using engine::Format;
    // 5 is 1 + 4, so it lists Yellow and Blue. 9 is 1 + 8 and no enumerator covers 8, so the whole
    // value falls back to its number. D asks for the number even when a name exists.
    ExpectAll({
        {"Wet", Format("{0}", Weather::Wet)},
        {"1", Format("{0:D}", Weather::Wet)},
        {"Yellow, Blue", Format("{0}", static_cast<Flags>(5))},
        {"None", Format("{0}", Flags::None)},
        {"9", Format("{0}", static_cast<Flags>(9))},
        {"3", Format("{0}", Plain::A)},
    });
}

TEST(ValuesFormat, MalformedCompositeStringsThrow) {
    // Each string is tried with one argument, so index 1 is already out of range. The others have
    // unbalanced braces, an index that is not a plain number, or an alignment without a width.
    const char* bad[] = {"{0", "{0}}", "}", "{a}", "{1}", "{0,}", "{0:{}", "{-1}", "{ 0}"};
    for (const char* composite : bad)
        EXPECT_THROW(engine::Format(composite, 1), engine::FormatException) << composite;
    // D is for integers, so a double is refused even though D2 itself is a valid specifier.
    EXPECT_THROW(engine::Format("{0:D2}", 1.5), engine::FormatException);
    EXPECT_THROW(engine::Format("{0:Q}", 1), engine::FormatException);
    EXPECT_THROW(engine::Format("{0}"), engine::FormatException);
}

TEST(ValuesFormat, InvariantNumberParsingAcceptsOnlyPlainDecimals) {
    struct ParseCase {
        const char* text;
        bool ok;
        double value;
    };
    // Spaces around the number are accepted but not inside it. Exponents, thousands separators and
    // NaN are refused, while a missing digit on one side of the point is fine.
    const ParseCase cases[] = {
        {"12.5", true, 12.5}, {"  -3.25 ", true, -3.25}, {"+7", true, 7},
        {".5", true, 0.5},    {"5.", true, 5},           {"", false, 0},
        {"1e5", false, 0},    {"1,000", false, 0},       {"1.2.3", false, 0},
        {"-", false, 0},      {"NaN", false, 0},         {"12 5", false, 0},
    };
    for (const auto& c : cases) {
        float value = -1;
        EXPECT_EQ(c.ok, engine::TryParseFloat(c.text, value)) << c.text;
        // The parsed value is compared for accepted text alone; this test sets no expectation for
        // the output after a failure.
        if (c.ok) {
            EXPECT_FLOAT_EQ(static_cast<float>(c.value), value) << c.text;
        }
    }
    std::int32_t i = 0;
    // The lowest 32-bit value must parse although its magnitude does not fit a positive int;
    // 2147483648 is one above the maximum and must fail.
    EXPECT_TRUE(engine::TryParseInt(" -2147483648 ", i));
    EXPECT_EQ(INT32_MIN, i);
    EXPECT_FALSE(engine::TryParseInt("2147483648", i));
    EXPECT_FALSE(engine::TryParseInt("1.0", i));
    bool b = false;
    // Bools accept surrounding spaces and either capitalisation shown here, but no other words.
    EXPECT_TRUE(engine::TryParseBool(" true ", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(engine::TryParseBool("False", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(engine::TryParseBool("yes", b));
}

} // namespace
