#include "feed/handler/GapText.h"

#include <charconv>
#include <cstring>
#include <simdjson.h>

namespace FeedHandler {

namespace {

// Written JSON escapes every control character, so this byte only ever opens or closes a run.
constexpr char Marker = '\x01';
// Shorter runs are left as they are: the marker and its count would save little.
constexpr std::size_t MinRun = 4;
constexpr std::string_view Null = "null";

// The number of null list elements in a row from pos, where an element starts.
std::size_t NullsFrom(std::string_view json, std::size_t pos) {
    std::size_t count = 0;
    while (json.substr(pos, Null.size()) == Null && pos + Null.size() < json.size()) {
        const char after = json[pos + Null.size()];
        if (after != ',' && after != ']') break;
        ++count;
        pos += Null.size();
        if (after != ',') break;
        ++pos;
    }
    return count;
}

} // namespace

bool CompactGaps(std::string_view json, std::string& out) {
    if (std::memchr(json.data(), Marker, json.size())) return false;
    out.clear();
    bool replaced = false;
    bool inString = false;
    std::size_t copied = 0; // json before this is in out
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        // A list element starts after "[" or ","; an object member after "," starts with a quote.
        if ((c != '[' && c != ',') || i + 1 >= json.size() || json[i + 1] != 'n') continue;
        const std::size_t count = NullsFrom(json, i + 1);
        if (count < MinRun) continue;
        out.append(json.substr(copied, i + 1 - copied));
        out += Marker;
        char digits[24];
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, count);
        out.append(digits, end);
        out += Marker;
        // The run ends with its last "null"; the "," or "]" after it is copied as it is, and the
        // loop looks at it next.
        copied = i + 1 + count * (Null.size() + 1) - 1;
        i = copied - 1;
        replaced = true;
    }
    if (!replaced) return false;
    out.append(json.substr(copied));
    return true;
}

std::size_t ExpandedGapsLength(std::string_view compact) {
    std::size_t length = compact.size();
    std::size_t pos = 0;
    while (const auto* open =
               static_cast<const char*>(std::memchr(compact.data() + pos, Marker, compact.size() - pos))) {
        const std::size_t start = static_cast<std::size_t>(open - compact.data());
        const auto* close =
            static_cast<const char*>(std::memchr(open + 1, Marker, compact.size() - start - 1));
        std::size_t count = 0;
        std::from_chars(open + 1, close, count);
        const std::size_t written = static_cast<std::size_t>(close - open) + 1;
        length = length - written + (count ? count * (Null.size() + 1) - 1 : 0);
        pos = static_cast<std::size_t>(close - compact.data()) + 1;
    }
    return length;
}

std::string_view ExpandGaps(std::string_view compact, std::string& out) {
    out.clear();
    std::size_t pos = 0;
    while (pos < compact.size()) {
        const auto* open =
            static_cast<const char*>(std::memchr(compact.data() + pos, Marker, compact.size() - pos));
        if (!open) break;
        const std::size_t start = static_cast<std::size_t>(open - compact.data());
        out.append(compact.substr(pos, start - pos));
        const auto* close =
            static_cast<const char*>(std::memchr(open + 1, Marker, compact.size() - start - 1));
        std::size_t count = 0;
        std::from_chars(open + 1, close, count);
        for (std::size_t k = 0; k < count; ++k) {
            if (k) out += ',';
            out.append(Null);
        }
        pos = static_cast<std::size_t>(close - compact.data()) + 1;
    }
    out.append(compact.substr(pos));
    out.reserve(out.size() + simdjson::SIMDJSON_PADDING);
    return out;
}

} // namespace FeedHandler
