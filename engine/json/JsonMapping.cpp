/*
 * Converts single JSON values to and from C++ scalars for the mapping templates. Each reader tries
 * the JSON kinds it accepts, strings included, and ends in Mismatch when none fits or the value is
 * out of range. Mismatch throws without a path; the object, map and sequence readers add it with
 * Within on the way out. Integer bounds come from the caller, so the 64-bit readers serve the
 * narrower types too.
 */
#include "engine/json/JsonMapping.h"

#include "engine/core/Format.h"

#include <charconv>
#include <cmath>

namespace engine::json::mapping_detail {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// NaN and infinities are refused first; after that 2.0 passes and 2.5 does not.
bool IntegralDouble(double value, double min, double max) {
    return std::isfinite(value) && std::trunc(value) == value && value >= min && value <= max;
}

} // namespace

// Declared [[noreturn]], which is why the readers can end with this call and no return value.
void Mismatch(const char* expected, const boost::json::value& json) {
    throw JsonException({}, std::string("expected ") + expected + ", got " + KindName(json));
}

// Integers count as true unless 0; a JSON double such as 1.0 is a mismatch.
bool ReadBool(const boost::json::value& json) {
    if (json.is_bool()) return json.get_bool();
    if (json.is_int64()) return json.get_int64() != 0;
    if (json.is_uint64()) return json.get_uint64() != 0;
    bool value = false;
    if (json.is_string() && TryParseBool(json.get_string(), value)) return value;
    Mismatch("a boolean", json);
}

std::int64_t ReadSigned(const boost::json::value& json, std::int64_t min, std::int64_t max) {
    if (json.is_int64()) {
        std::int64_t value = json.get_int64();
        if (value >= min && value <= max) return value;
    } else if (json.is_uint64()) {
        std::uint64_t value = json.get_uint64();
        // Comparing as unsigned keeps large values from turning negative in the cast. min is not
        // tested, which holds as long as it is not above zero.
        if (value <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(value);
    } else if (json.is_double()) {
        // The largest int64 rounds up to 2^63 as a double, so the test against max alone would let
        // 2^63 through to a cast that is undefined.
        double value = json.get_double();
        // Integral values only; 2^63 is the first double past int64.
        if (IntegralDouble(value, static_cast<double>(min), static_cast<double>(max)) &&
            value < 9223372036854775808.0)
            return static_cast<std::int64_t>(value);
    } else if (json.is_string()) {
        std::int64_t value = 0;
        if (TryParseInt64(json.get_string(), value) && value >= min && value <= max) return value;
    }
    Mismatch("an integer in range", json);
}

std::uint64_t ReadUnsigned(const boost::json::value& json, std::uint64_t max) {
    if (json.is_int64()) {
        std::int64_t value = json.get_int64();
        // The sign is tested before the cast, which would turn -1 into 18446744073709551615.
        if (value >= 0 && static_cast<std::uint64_t>(value) <= max) return static_cast<std::uint64_t>(value);
    } else if (json.is_uint64()) {
        if (json.get_uint64() <= max) return json.get_uint64();
    } else if (json.is_double()) {
        double value = json.get_double();
        if (IntegralDouble(value, 0, static_cast<double>(max)) && value < 18446744073709551616.0)
            return static_cast<std::uint64_t>(value);
    } else if (json.is_string()) {
        std::string_view text = Trimmed(json.get_string());
        std::uint64_t value = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up, so "12x" fails, as do "-1" and a value too large for 64
        // bits.
        if (!text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size() && value <= max)
            return value;
    }
    Mismatch("a non-negative integer in range", json);
}

double ReadDouble(const boost::json::value& json) {
    if (json.is_double()) return json.get_double();
    // Beyond 2^53 not every integer has its own double, so large ones may be rounded.
    if (json.is_int64()) return static_cast<double>(json.get_int64());
    if (json.is_uint64()) return static_cast<double>(json.get_uint64());
    if (json.is_string()) {
        std::string_view text = Trimmed(json.get_string());
        // from_chars takes no leading plus, so "+1.5" is read as "1.5".
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        double value = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size()) return value;
    }
    Mismatch("a number", json);
}

void ReadString(const boost::json::value& json, std::string& target) {
    switch (json.kind()) {
    case boost::json::kind::string:
        target.assign(json.get_string().data(), json.get_string().size());
        return;
    case boost::json::kind::null:
        // Null reads as empty text here, while the number and boolean readers reject it.
        target.clear();
        return;
    case boost::json::kind::bool_:
        target = json.get_bool() ? "True" : "False";
        return;
    case boost::json::kind::int64:
        target = std::to_string(json.get_int64());
        return;
    case boost::json::kind::uint64:
        target = std::to_string(json.get_uint64());
        return;
    case boost::json::kind::double_:
        target = FormatValue(json.get_double(), "R");
        return;
    default:
        Mismatch("a string", json);
    }
}

DateTime ReadDateTime(const boost::json::value& json) {
    DateTime value;
    if (json.is_string() && DateTime::TryParseIso8601(json.get_string(), value)) return value;
    Mismatch("an ISO 8601 date-time", json);
}

TimeSpan ReadTimeSpan(const boost::json::value& json) {
    TimeSpan value;
    if (json.is_string() && TimeSpan::TryParse(json.get_string(), value)) return value;
    Mismatch("a time span text", json);
}

boost::json::value WriteFloat(float value) {
    // The float's own shortest digits, so 0.7f is written 0.7 rather than 0.699999988079071.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // The JSON value holds a double, so the digits are parsed again as one; the plain widening
    // stays as the result if that parse stores nothing.
    double widened = value;
    std::from_chars(buf, r.ptr, widened);
    return boost::json::value(widened);
}

boost::json::value WriteDateTime(const DateTime& value) {
    // Written as text, the one kind ReadDateTime accepts.
    return boost::json::value(value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"));
}

} // namespace engine::json::mapping_detail
