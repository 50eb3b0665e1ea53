/*
 * Appends numbers to a string under specifiers such as "F2" or patterns such as "#,##0.00", fills
 * composite strings such as "{0,8:N1}", and parses numbers and booleans. Plain integers and
 * hexadecimal are written directly; other finite values become a Decimal, which RoundAt shortens
 * before a layout routine writes it. Rounding has to precede sign and layout, because it can turn
 * a value into zero or add an integer digit. FormatComposite hands each argument its specifier and
 * then pads the result. Malformed formats throw FormatException, while the parsers return false
 * and leave the caller's value unchanged.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* BadSpecifier = "Format specifier was invalid.";

// A number as decimal digits: value = 0.digits x 10^scale, without trailing zeros.
struct Decimal {
    // Not null-terminated. A 64-bit integer needs at most 20 digits, and FromFloating stops at 40.
    char digits[48];
    int count = 0;
    // Position of the decimal point counted from the first digit: 1234.5 is "12345" with scale 4,
    // and 0.05 is "5" with scale -1. Zero is held as count 0 and scale 0.
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // Positions outside the stored digits read as '0', so layout loops may start before the first
    // digit or run past the last one to produce padding zeros.
    char DigitAt(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
};

void TrimZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    // Zero must have a single form; a leftover scale would make AppendFixed print extra integer
    // zeros.
    if (d.count == 0) d.scale = 0;
}

// The scale is taken before trimming, so 1200 becomes "12" with scale 4 and keeps its magnitude.
Decimal FromUnsigned(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    if (magnitude == 0) return d;
    auto r = std::to_chars(d.digits, d.digits + sizeof d.digits, magnitude);
    d.count = static_cast<int>(r.ptr - d.digits);
    d.scale = d.count;
    TrimZeros(d);
    return d;
}

// `significant` digits, or the shortest round-trip form when 0.
Decimal FromFloating(double value, bool isFloat, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    value = std::fabs(value);
    if (value == 0) return d;
    char buf[128];
    std::to_chars_result r;
    if (significant <= 0) {
        r = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value),
                                    std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    } else {
        // Keeps the digits within Decimal::digits. Places requested beyond this are filled with
        // zeros by DigitAt.
        significant = std::min(significant, 40);
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    }
    // Collects the mantissa without its point: "1.23e+02" gives digits "123".
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it to
    // read.
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    // Scientific form has one digit before the point while Decimal has none, hence the one:
    // 1.23e+02 becomes 0.123 x 10^3.
    d.scale = exponent + 1;
    TrimZeros(d);
    return d;
}

// Keeps the digits before index `pos`, rounding half away from zero.
void RoundAt(Decimal& d, int pos) {
    // Trailing zeros are not stored, so a position at or past the end leaves nothing to round.
    if (pos >= d.count) return;
    // The first digit lies more than one place below the last kept one, so the value rounds to
    // zero: 0.0004 to two decimals has scale -3 and pos -1.
    if (pos < 0) {
        d.count = 0;
        d.scale = 0;
        return;
    }
    // Position 0 is valid and keeps no digits, yet may still round up: 0.5 to no decimals has pos
    // 0 and becomes 1.
    bool up = d.digits[pos] >= '5';
    d.count = pos;
    if (up) {
        // The carry passes over trailing nines, which turn into zeros and are simply dropped from
        // the count.
        int i = pos - 1;
        while (i >= 0 && d.digits[i] == '9')
            --i;
        // The carry left the front, so the number gains a place: 0.996 to two decimals becomes
        // digit "1" with scale 1, which is 1.00. Callers must therefore read the scale again after
        // rounding.
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.scale;
        } else {
            ++d.digits[i];
            d.count = i + 1;
        }
    }
    TrimZeros(d);
}

// Call this after rounding, so that -0.001 shown with two decimals gives "0.00" and not "-0.00".
void AppendSign(std::string& out, const Decimal& d) {
    if (d.negative && !d.IsZero()) out += '-';
}

// Pads the exponent to minDigits, not counting its sign: 5 with two digits and plusSign gives
// "E+05".
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    char buf[12];
    auto r = std::to_chars(buf, buf + sizeof buf, exponent);
    for (auto n = r.ptr - buf; n < minDigits; ++n)
        out += '0';
    out.append(buf, r.ptr);
}

// Expects d already rounded to `decimals` and writes no sign, since currency puts parentheses
// around the number instead.
void AppendFixed(std::string& out, const Decimal& d, int decimals, bool group) {
    if (d.scale > 0) {
        for (int i = 0; i < d.scale; ++i) {
            // A comma goes in wherever a multiple of three integer digits remains: 1234567 has
            // scale 7, so commas fall before i = 1 and i = 4.
            if (group && i > 0 && (d.scale - i) % 3 == 0) out += ',';
            out += d.DigitAt(i);
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // For values below 0.1 the index starts negative and yields the zeros after the point:
        // 0.05 has scale -1 and reads '0', then '5'.
        for (int i = 0; i < decimals; ++i)
            out += d.DigitAt(d.scale + i);
    }
}

// Writes up to `precision` significant digits without trailing zeros, in plain or exponent form.
// Precision must be at least 1, or rounding would discard the digits.
void AppendGeneral(std::string& out, Decimal d, int precision, char expLetter) {
    RoundAt(d, precision);
    if (d.IsZero()) {
        out += '0';
        return;
    }
    AppendSign(out, d);
    int exponent = d.scale - 1;
    // The exponent is taken after rounding. With precision 5, 123456789 rounds to 12346 with
    // exponent 8 and prints "1.2346E+08"; 0.0001 has exponent -4 and stays plain, while 0.00001
    // prints "1E-05".
    if (exponent >= precision || exponent < -4) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, d.digits + d.count);
        }
        AppendExponent(out, exponent, expLetter, 2, true);
        return;
    }
    if (d.scale <= 0) {
        out += "0.";
        // A negative scale is the number of zeros after the point: 0.00012 is "12" with scale -3.
        out.append(static_cast<std::size_t>(-d.scale), '0');
        out.append(d.digits, d.digits + d.count);
        return;
    }
    for (int i = 0; i < d.scale; ++i)
        out += d.DigitAt(i);
    if (d.count > d.scale) {
        out += '.';
        out.append(d.digits + d.scale, d.digits + d.count);
    }
}

void AppendScientific(std::string& out, Decimal d, int decimals, char expLetter) {
    // One digit stands before the point, so decimals + 1 significant digits are kept.
    RoundAt(d, decimals + 1);
    AppendSign(out, d);
    out += d.DigitAt(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i)
            out += d.DigitAt(i);
    }
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, expLetter, 3, true);
}

// A custom pattern such as "0.00", "#,##0", "00%", with ';' sections.
class CustomPattern {
public:
    // The sections stand for positive, negative and zero values. The negative section supplies its
    // own marking, so "0;(0)" prints -5 as "(5)"; if it is missing or empty, the first section is
    // used with a minus sign.
    static void Append(std::string& out, Decimal d, std::string_view format) {
        std::string_view sections[3];
        int count = Split(format, sections);
        std::string_view section = sections[0];
        bool withSign = true;
        if (d.IsZero() && count >= 3) {
            section = sections[2];
        } else if (d.negative && count >= 2 && !sections[1].empty()) {
            section = sections[1];
            withSign = false;
        }
        CustomPattern pattern(section);
        pattern.Emit(out, d, withSign);
    }

private:
    std::string_view section;
    int intPlaceholders = 0;
    // Index of the first '0' among the integer placeholders, or -1 if there is none. Every
    // placeholder from there on must print a digit: "#,##0" has four placeholders and index 3, so
    // at least one digit appears.
    int firstIntZero = -1;
    int fracPlaceholders = 0;
    // One-based place of the last '0' after the point, which is the minimum number of decimals.
    int lastFracZero = 0;
    bool group = false;
    // Power of ten applied before rounding, from percent and per mille signs and scaling commas.
    int scaleShift = 0;

    // Measures the whole section before anything is written, because Emit needs the placeholder
    // totals to align the digits. Both passes must skip escapes and quoted text in the same way.
    explicit CustomPattern(std::string_view text)
        : section(text) {
        bool afterPoint = false;
        int pendingCommas = 0;
        for (std::size_t i = 0; i < section.size(); ++i) {
            char c = section[i];
            if (c == '\\') {
                ++i;
            } else if (c == '\'' || c == '"') {
                i = section.find(c, i + 1);
                if (i == std::string_view::npos) throw FormatException(BadFormat);
            } else if (c == '0' || c == '#') {
                if (afterPoint) {
                    ++fracPlaceholders;
                    if (c == '0') lastFracZero = fracPlaceholders;
                } else {
                    // A comma with an integer placeholder on each side requests thousands
                    // separators.
                    if (pendingCommas > 0) group = true;
                    pendingCommas = 0;
                    if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
                    ++intPlaceholders;
                }
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                // Commas directly before the point divide by a thousand each instead of grouping:
                // "0,.0" shows 1500 as "1.5".
                scaleShift -= 3 * pendingCommas;
                pendingCommas = 0;
            } else if (c == ',' && !afterPoint && intPlaceholders > 0) {
                ++pendingCommas;
            } else if (c == '%') {
                scaleShift += 2;
            } else if (section.substr(i, 3) == "\u2030") {
                // The sign takes three bytes in UTF-8, and its second and third bytes match no
                // branch on the following rounds.
                scaleShift += 3;
            }
        }
        // Without a point, the commas after the last integer placeholder do the scaling: "0,,"
        // shows 5000000 as "5".
        if (!afterPoint) scaleShift -= 3 * pendingCommas;
    }

    // Fills at most three sections and returns their number, which is at least one. A ';' that is
    // escaped, quoted or past the second separator does not split.
    static int Split(std::string_view format, std::string_view* sections) {
        int count = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i < format.size(); ++i) {
            char c = format[i];
            if (c == '\\') {
                ++i;
            } else if (c == '\'' || c == '"') {
                auto end = format.find(c, i + 1);
                if (end == std::string_view::npos) throw FormatException(BadFormat);
                i = end;
            } else if (c == ';' && count < 2) {
                sections[count++] = format.substr(start, i - start);
                start = i + 1;
            }
        }
        sections[count++] = format.substr(start);
        return count;
    }

    void Emit(std::string& out, Decimal d, bool withSign) const {
        // Zero keeps scale 0; shifting it for "0%" would print "00%".
        if (!d.IsZero()) d.scale += scaleShift;
        RoundAt(d, d.scale + fracPlaceholders);

        char intDigits[400];
        int intCount = 0;
        // Sets the leading zeros: 7 under "000" has minInt 3 and natural 1, so DigitAt is read at
        // -2, -1 and 0 and gives "007".
        int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
        int natural = std::max(d.scale, 0);
        int total = std::min(std::max(natural, minInt), static_cast<int>(sizeof intDigits));
        for (int i = 0; i < total; ++i)
            intDigits[intCount++] = d.DigitAt(i - (total - natural));
        // Optional places are kept only up to the last nonzero digit: 1.25 under "0.0##" starts at
        // one place and extends to two.
        int fracKeep = lastFracZero;
        for (int i = fracPlaceholders; i > fracKeep; --i)
            if (d.DigitAt(d.scale + i - 1) != '0') {
                fracKeep = i;
                break;
            }

        if (withSign) AppendSign(out, d);
        int placeholder = 0;
        int nextInt = 0;
        int fracIndex = 0;
        bool afterPoint = false;
        // Writes the integer digits not yet written, up to index `upto`. nextInt persists between
        // calls, so each digit is written once and literals can fall between digits.
        auto emitInt = [&](int upto) {
            for (; nextInt < upto; ++nextInt) {
                out += intDigits[nextInt];
                int remaining = intCount - nextInt - 1;
                if (group && remaining > 0 && remaining % 3 == 0) out += ',';
            }
        };
        for (std::size_t i = 0; i < section.size(); ++i) {
            char c = section[i];
            if (c == '\\') {
                if (++i < section.size()) out += section[i];
            } else if (c == '\'' || c == '"') {
                // The closing quote is sure to exist, since the constructor throws when it is
                // absent.
                auto end = section.find(c, i + 1);
                out.append(section.substr(i + 1, end - i - 1));
                i = end;
            } else if (c == '0' || c == '#') {
                if (afterPoint) {
                    if (fracIndex < fracKeep) out += d.DigitAt(d.scale + fracIndex);
                    ++fracIndex;
                } else {
                    ++placeholder;
                    // Digits align to the right-hand placeholders and the first placeholder takes
                    // the surplus: 12345 under "0-00" writes 123 at the first '0', then "-", 4 and
                    // 5. A negative limit writes nothing, so an unused '#' leaves no trace.
                    emitInt(intCount - (intPlaceholders - placeholder));
                }
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                // Needed for patterns with no integer placeholder, such as ".00", where 12.5 still
                // has to print "12.50".
                emitInt(intCount);
                // The point disappears with its decimals: 3 under "0.##" prints "3".
                if (fracKeep > 0) out += '.';
            } else if (c == ',' && !afterPoint) {
            } else {
                out += c;
            }
        }
        emitInt(intCount);
    }
};

struct StandardSpec {
    char letter = 0;
    // -1 means no precision was given, which differs from an explicit 0: "F" prints two decimals
    // and "F0" none.
    int precision = -1;
};

// A letter with up to two digits is a standard specifier; anything else is a custom pattern.
bool ParseStandard(std::string_view spec, StandardSpec& out) {
    if (spec.empty() || spec.size() > 3) return false;
    char c = spec[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // Set before the digits are checked, so the letter means something only when the function
    // returns true.
    out.letter = c;
    if (spec.size() == 1) return true;
    int precision = 0;
    for (char digit : spec.substr(1)) {
        if (digit < '0' || digit > '9') return false;
        precision = precision * 10 + (digit - '0');
    }
    out.precision = precision;
    return true;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// F, N, P, E, C and custom patterns: shared by integers and floating-point numbers.
bool AppendCommon(std::string& out, Decimal d, const StandardSpec& standard, bool isStandard,
                  std::string_view spec) {
    if (!isStandard) {
        CustomPattern::Append(out, d, spec);
        return true;
    }
    int p = standard.precision;
    switch (Upper(standard.letter)) {
    case 'F':
    case 'N':
        p = p < 0 ? 2 : p;
        // The index of the first dropped digit is the integer digits plus the decimals: 1234.5678
        // under "N2" has scale 4, is cut at 6 and prints "1,234.57".
        RoundAt(d, d.scale + p);
        AppendSign(out, d);
        AppendFixed(out, d, p, Upper(standard.letter) == 'N');
        return true;
    case 'P':
        p = p < 0 ? 2 : p;
        // Multiplies by 100 by moving the point. Zero is left out so that it does not print as
        // "00.00 %".
        if (!d.IsZero()) d.scale += 2;
        RoundAt(d, d.scale + p);
        AppendSign(out, d);
        AppendFixed(out, d, p, true);
        out += " %";
        return true;
    case 'C': {
        p = p < 0 ? 2 : p;
        RoundAt(d, d.scale + p);
        // Evaluated after rounding, so an amount that rounds to zero gets no parentheses.
        bool negative = d.negative && !d.IsZero();
        out += negative ? "(\u00a4" : "\u00a4";
        AppendFixed(out, d, p, true);
        if (negative) out += ')';
        return true;
    }
    case 'E':
        AppendScientific(out, d, p < 0 ? 6 : p, standard.letter);
        return true;
    default:
        // The callers turn this into an invalid-specifier exception, for instance for 'X' on a
        // floating-point number.
        return false;
    }
}

void AppendHex(std::string& out, std::uint64_t bits, int precision, bool upper) {
    char buf[20];
    auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
    for (auto n = r.ptr - buf; n < precision; ++n)
        out += '0';
    for (const char* p = buf; p < r.ptr; ++p)
        out += upper ? Upper(*p) : *p;
}

void AppendIntegral(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t bits,
                    std::string_view spec, int byteWidth) {
    StandardSpec standard;
    bool isStandard = ParseStandard(spec, standard);
    // These forms need every digit and no rounding, so Decimal is bypassed. Precision is a minimum
    // digit count that leaves out the sign: -42 under "D5" prints "-00042".
    if (spec.empty() || (isStandard && (Upper(standard.letter) == 'D' || Upper(standard.letter) == 'R' ||
                                        (Upper(standard.letter) == 'G' && standard.precision <= 0)))) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
        if (negative) out += '-';
        for (auto n = r.ptr - buf; n < standard.precision; ++n)
            out += '0';
        out.append(buf, r.ptr);
        return;
    }
    if (isStandard && Upper(standard.letter) == 'X') {
        // Drops the sign extension of narrower types, so -1 with byteWidth 4 prints "FFFFFFFF" and
        // not sixteen digits. Width 8 is excluded because shifting a 64-bit value by 64 is
        // undefined.
        if (byteWidth < 8) bits &= (std::uint64_t{1} << (8 * byteWidth)) - 1;
        AppendHex(out, bits, standard.precision, standard.letter == 'X');
        return;
    }
    Decimal d = FromUnsigned(magnitude, negative);
    if (isStandard && Upper(standard.letter) == 'G') {
        AppendGeneral(out, d, standard.precision, standard.letter == 'G' ? 'E' : 'e');
        return;
    }
    if (!AppendCommon(out, d, standard, isStandard, spec)) throw FormatException(BadSpecifier);
}

void AppendFloating(std::string& out, double value, bool isFloat, std::string_view spec) {
    // NaN and infinities have no decimal digits, so they are written as words before the specifier
    // is even parsed.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    const int defaultPrecision = isFloat ? 7 : 15;
    StandardSpec standard;
    bool isStandard = ParseStandard(spec, standard);
    if (spec.empty()) {
        AppendGeneral(out, FromFloating(value, isFloat, defaultPrecision), defaultPrecision, 'E');
        return;
    }
    char letter = Upper(standard.letter);
    if (isStandard && letter == 'G') {
        int p = standard.precision <= 0 ? defaultPrecision : standard.precision;
        AppendGeneral(out, FromFloating(value, isFloat, p), p, standard.letter == 'G' ? 'E' : 'e');
        return;
    }
    if (isStandard && letter == 'R') {
        Decimal d = FromFloating(value, isFloat, 0);
        // The precision is never below the digit count, so the shortest round-trip digits all
        // survive RoundAt.
        AppendGeneral(out, d, std::max(d.count, defaultPrecision), standard.letter == 'R' ? 'E' : 'e');
        return;
    }
    // Digits past the type's dependable precision are not shown: 0.1f widened to double is
    // 0.10000000149..., but seven digits reduce it to 0.1, and "F10" fills the rest with zeros.
    int significant = defaultPrecision;
    // "E" may ask for more digits than the default; the added one is the digit before the point.
    if (isStandard && letter == 'E') significant = std::max(defaultPrecision, standard.precision + 1);
    if (!AppendCommon(out, FromFloating(value, isFloat, significant), standard, isStandard, spec))
        throw FormatException(BadSpecifier);
}

// Counts characters, not UTF-8 bytes, for alignment.
std::size_t TextLength(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits off the sign and checks the digits-and-one-point shape; false for anything else.
bool SplitNumber(std::string_view text, bool allowPoint, bool& negative, std::string_view& body) {
    text = Trim(text);
    negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && allowPoint && !point) {
            point = true;
        } else {
            return false;
        }
    }
    body = text;
    // At least one digit is required, which rejects empty text, a lone sign and a lone point.
    return digit;
}

template <class T> bool ParseFloating(std::string_view text, T& value) {
    bool negative;
    std::string_view body;
    if (!SplitNumber(text, true, negative, body)) return false;
    T parsed{};
    // SplitNumber has already refused exponents, "inf" and "nan", so the body holds only digits
    // and at most one point. A magnitude outside the type's range is reported through r.ec.
    auto r = std::from_chars(body.data(), body.data() + body.size(), parsed, std::chars_format::fixed);
    if (r.ec != std::errc{} || r.ptr != body.data() + body.size()) return false;
    value = negative ? -parsed : parsed;
    return true;
}

template <class T> bool ParseIntegral(std::string_view text, T& value) {
    bool negative;
    std::string_view body;
    if (!SplitNumber(text, false, negative, body)) return false;
    std::uint64_t magnitude = 0;
    auto r = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    if (r.ec != std::errc{}) return false;
    using Limits = std::numeric_limits<T>;
    // The negative range reaches one further: for 32 bits, 2147483648 is accepted only with a
    // minus sign.
    auto limit = static_cast<std::uint64_t>(Limits::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    // Negating while still unsigned avoids signed overflow at the minimum value; the wrapped
    // result converts to the right negative number.
    value = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    return true;
}

} // namespace

void AppendInteger(std::string& out, std::int64_t value, std::string_view spec, int byteWidth) {
    auto bits = static_cast<std::uint64_t>(value);
    // Unsigned subtraction gives the magnitude even for the smallest int64, whose negation does
    // not fit in a signed value. The untouched bits go along for hexadecimal output.
    AppendIntegral(out, value < 0 ? 0 - bits : bits, value < 0, bits, spec, byteWidth);
}

void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view spec, int byteWidth) {
    AppendIntegral(out, value, false, value, spec, byteWidth);
}

void AppendFloat(std::string& out, float value, std::string_view spec) {
    // The value is widened to double, and the flag keeps the digit count and the shortest form
    // those of a float.
    AppendFloating(out, value, true, spec);
}

void AppendDouble(std::string& out, double value, std::string_view spec) {
    AppendFloating(out, value, false, spec);
}

bool TryParseFloat(std::string_view text, float& value) {
    return ParseFloating(text, value);
}
bool TryParseDouble(std::string_view text, double& value) {
    return ParseFloating(text, value);
}
bool TryParseInt(std::string_view text, std::int32_t& value) {
    return ParseIntegral(text, value);
}
bool TryParseInt64(std::string_view text, std::int64_t& value) {
    return ParseIntegral(text, value);
}

// Accepts only "True" and "False", in any letter case and with surrounding whitespace; "1" and "0"
// are refused.
bool TryParseBool(std::string_view text, bool& value) {
    text = Trim(text);
    auto equals = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (Upper(text[i]) != Upper(word[i])) return false;
        return true;
    };
    if (equals("True")) {
        value = true;
        return true;
    }
    if (equals("False")) {
        value = false;
        return true;
    }
    return false;
}

namespace format_detail {

void AppendEnumNumber(std::string& out, std::int64_t value, std::string_view spec, int byteWidth) {
    AppendInteger(out, value, spec, byteWidth);
}

// Handles placeholders of the form {index[,width][:spec]}, where a negative width aligns left.
// Text is appended as parsing proceeds, so `out` keeps what was already written if an exception is
// thrown.
void FormatComposite(std::string& out, std::string_view s, std::span<const Arg> args) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < n && s[i] == ' ')
            ++i;
    };
    auto number = [&]() {
        if (i >= n || s[i] < '0' || s[i] > '9') throw FormatException(BadFormat);
        std::size_t value = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            value = value * 10 + static_cast<std::size_t>(s[i++] - '0');
            // Checked after each digit, so the value cannot overflow and a width cannot request
            // more than a million characters.
            if (value > 1000000) throw FormatException(BadFormat);
        }
        return value;
    };
    while (i < n) {
        std::size_t next = s.find_first_of("{}", i);
        if (next == std::string_view::npos) {
            out.append(s.substr(i));
            return;
        }
        out.append(s.substr(i, next - i));
        char brace = s[next];
        // Doubled braces are tested before placeholders, so "{{0}}" prints "{0}" and uses no
        // argument.
        if (next + 1 < n && s[next + 1] == brace) {
            out += brace;
            i = next + 2;
            continue;
        }
        if (brace == '}') throw FormatException(BadFormat);
        i = next + 1;
        std::size_t index = number();
        skipSpaces();
        bool leftAlign = false;
        std::size_t width = 0;
        if (i < n && s[i] == ',') {
            ++i;
            skipSpaces();
            if (i < n && s[i] == '-') {
                leftAlign = true;
                ++i;
            }
            width = number();
            skipSpaces();
        }
        std::string_view spec;
        if (i < n && s[i] == ':') {
            std::size_t start = ++i;
            // The first '}' ends the specifier, even inside quotes.
            while (i < n && s[i] != '}') {
                if (s[i] == '{') throw FormatException(BadFormat);
                ++i;
            }
            spec = s.substr(start, i - start);
        }
        if (i >= n || s[i] != '}') throw FormatException(BadFormat);
        ++i;
        if (index >= args.size()) throw FormatException(BadIndex);
        // The argument is written straight into `out` and measured afterwards. An index is kept
        // because appending may move the buffer.
        std::size_t start = out.size();
        args[index].append(out, args[index].value, spec);
        std::size_t length = TextLength(std::string_view(out).substr(start));
        // The width is only a minimum; longer text is never cut. "{0,-6}|" with "abc" prints three
        // spaces before the bar.
        if (length < width) {
            if (leftAlign) {
                out.append(width - length, ' ');
            } else {
                out.insert(start, width - length, ' ');
            }
        }
    }
}

} // namespace format_detail
} // namespace engine
