// Pieces shared by the TimeSpan and DateTime text forms.
#pragma once

#include "engine/core/Format.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::time_text {

// Tick arithmetic is checked in 128 bits.
__extension__ typedef __int128 Wide;

inline void AppendNumber(std::string& out, std::uint64_t value, int minDigits) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    for (auto n = r.ptr - buf; n < minDigits; ++n)
        out += '0';
    out.append(buf, r.ptr);
}

// How often format[i] repeats from i on.
inline std::size_t RunLength(std::string_view format, std::size_t i) {
    std::size_t n = 1;
    while (i + n < format.size() && format[i + n] == format[i])
        ++n;
    return n;
}

// The first `digits` digits of a 7-digit tick fraction; `trim` drops trailing zeros ("F" patterns).
inline void AppendFraction(std::string& out, int fractionTicks, int digits, bool trim) {
    char buf[8];
    for (int i = 6; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + fractionTicks % 10);
        fractionTicks /= 10;
    }
    int n = digits;
    if (trim)
        while (n > 0 && buf[n - 1] == '0')
            --n;
    out.append(buf, static_cast<std::size_t>(n));
}

// A "\x" escape or a quoted literal at format[i]: appended, i moved past it. False for anything else.
inline bool AppendLiteral(std::string& out, std::string_view format, std::size_t& i) {
    char c = format[i];
    if (c == '\\') {
        if (i + 1 >= format.size()) throw FormatException("Input string was not in a correct format.");
        out += format[i + 1];
        i += 2;
        return true;
    }
    if (c == '\'' || c == '"') {
        auto end = format.find(c, i + 1);
        if (end == std::string_view::npos) throw FormatException("Input string was not in a correct format.");
        out.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        return true;
    }
    return false;
}

} // namespace engine::time_text
