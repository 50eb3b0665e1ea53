#pragma once
// URL text helpers: percent-encoding of query parts, the redacted form for log lines (every query
// value hidden, so tokens and session parameters never reach a log), and scheme tests.

#include <string>
#include <string_view>

namespace engine::net {

// RFC 3986 unreserved characters stay; every other byte becomes %XX.
std::string PercentEncode(std::string_view text);
// "%XX" decoded; "+" stays as it is.
std::string PercentDecode(std::string_view text);
// The URL with each query value replaced by "***".
std::string RedactUrl(std::string_view url);
// Whether the URL starts with `prefix` ("https://", "mailto:"), ignoring case.
bool StartsWithScheme(std::string_view url, std::string_view prefix);
// An http:// or https:// address.
bool IsHttpUrl(std::string_view url);

} // namespace engine::net
