#pragma once
// URL text helpers: percent-encoding of query parts, and the redacted form for log lines (every query
// value hidden, so tokens and session parameters never reach a log).

#include <string>
#include <string_view>

namespace engine::net {

// RFC 3986 unreserved characters stay; every other byte becomes %XX.
std::string PercentEncode(std::string_view text);
// "%XX" decoded; "+" stays as it is.
std::string PercentDecode(std::string_view text);
// The URL with each query value replaced by "***".
std::string RedactUrl(std::string_view url);

} // namespace engine::net
