/*
 * Reads JSON text into Boost.JSON values and writes them back as compact text. Parse wraps
 * TryParse and turns its error text into an exception. Writing goes through one recursive function
 * that appends to the caller's string, with helpers for strings and doubles, so a whole document
 * is built in a single buffer. JsonException gathers its path from the inside out, one level at a
 * time.
 */
#include "engine/json/Json.h"

#include <boost/json/parse.hpp>
#include <charconv>
#include <cmath>

namespace engine::json {

// Starting from an empty path, Within("Name"), then Within("[2]"), then Within("Laps") gives
// "Name", "[2].Name" and "Laps[2].Name". A dot is added unless the inner path starts with an
// index; the reason stays the same.
JsonException JsonException::Within(std::string_view outer) const {
    std::string joined(outer);
    if (!path.empty()) {
        if (path.front() != '[') joined += '.';
        joined += path;
    }
    return JsonException(std::move(joined), reason);
}

boost::json::value Parse(std::string_view text) {
    boost::json::value out;
    std::string error;
    if (!TryParse(text, out, &error)) throw JsonException(error);
    return out;
}

bool TryParse(std::string_view text, boost::json::value& out, std::string* error) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    boost::system::error_code ec;
    boost::json::parse_options options;
    // Nesting beyond 512 levels is a parse error, which also bounds the recursion of WriteTo for
    // parsed documents.
    options.max_depth = 512;
    out = boost::json::parse(text, ec, {}, options);
    if (!ec) return true;
    if (error) *error = "Invalid JSON: " + ec.message();
    // On failure the caller's value becomes null, whatever it held before.
    out = nullptr;
    return false;
}

void WriteString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        // Plain char may be signed, and a UTF-8 byte such as 0xC3 would then count as below 0x20
        // and be escaped; as unsigned it is copied through.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

namespace {

void WriteDouble(std::string& out, double value) {
    // JSON has no NaN or infinities; null is what a reader can take.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    // to_chars picks the shorter of fixed and exponent form: 1 gives "1" and is written "1.0",
    // while 1e20 gives "1e+20" and is written "1E+20".
    auto e = text.find('e');
    if (e == std::string_view::npos) {
        out += text;
        // Keep the number a float when read back.
        if (text.find('.') == std::string_view::npos) out += ".0";
        return;
    }
    out += text.substr(0, e);
    out += 'E';
    out += text.substr(e + 1);
}

} // namespace

void WriteTo(std::string& out, const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::null:
        out += "null";
        break;
    case boost::json::kind::bool_:
        out += value.get_bool() ? "true" : "false";
        break;
    case boost::json::kind::int64: {
        // The longest value, the smallest int64, takes 20 characters, so the conversion cannot run
        // out of room.
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, value.get_int64());
        out.append(buf, r.ptr);
        break;
    }
    case boost::json::kind::uint64: {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, value.get_uint64());
        out.append(buf, r.ptr);
        break;
    }
    case boost::json::kind::double_:
        WriteDouble(out, value.get_double());
        break;
    case boost::json::kind::string:
        WriteString(out, value.get_string());
        break;
    case boost::json::kind::array: {
        out += '[';
        bool first = true;
        for (const auto& element : value.get_array()) {
            if (!first) out += ',';
            first = false;
            WriteTo(out, element);
        }
        out += ']';
        break;
    }
    case boost::json::kind::object: {
        out += '{';
        bool first = true;
        for (const auto& member : value.get_object()) {
            if (!first) out += ',';
            first = false;
            WriteString(out, member.key());
            out += ':';
            WriteTo(out, member.value());
        }
        out += '}';
        break;
    }
    }
}

std::string Write(const boost::json::value& value) {
    std::string out;
    WriteTo(out, value);
    return out;
}

// Only A to Z are folded, without a locale; other bytes, including those of UTF-8 letters, must be
// identical.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

const char* KindName(const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::null:
        return "null";
    case boost::json::kind::bool_:
        return "a boolean";
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
        return "an integer";
    case boost::json::kind::double_:
        return "a number";
    case boost::json::kind::string:
        return "a string";
    case boost::json::kind::array:
        return "an array";
    case boost::json::kind::object:
        return "an object";
    }
    // Reached only for a kind outside the enumeration.
    return "a value";
}

} // namespace engine::json
