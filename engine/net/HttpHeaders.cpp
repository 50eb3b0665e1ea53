/*
 * Every operation scans one list, folding the case of names, so arrival order holds and repeated
 * names stay separate entries.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace engine::net {

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
    // Both ends are passed, so lengths must match too: "Accept" does not equal "Accept-Encoding".
    // The unsigned char parameters keep tolower defined for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A replaced field moves to the end of the list.
void HttpHeaders::Set(std::string_view name, std::string value) {
    Remove(name);
    Add(std::string(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(fields_, [&](const Field& field) { return NameEquals(field.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const Field& field : fields_) {
        if (NameEquals(field.first, name)) return field.second;
    }
    return std::nullopt;
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
    std::vector<std::string> values;
    for (const Field& field : fields_) {
        if (NameEquals(field.first, name)) values.push_back(field.second);
    }
    return values;
}

} // namespace engine::net
