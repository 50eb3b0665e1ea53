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
// The schemes a redirect from `url` may lead to, as curl lists them: none from file://, only https
// from https, so that a redirect never lowers the scheme.
const char* RedirectSchemes(std::string_view url);
// An authority that ends in ":" with no port after it ("http://host:/path"), which would read as
// the scheme's default port.
bool HasEmptyPort(std::string_view url);
// "localhost", or a host that is a loopback address literal (127.0.0.0/8, ::1, ::ffff:127.x.y.z, and
// the short numeric forms a resolver reads as those). Names are not looked up: a name could resolve
// differently for the connection.
bool IsLoopbackHost(std::string_view host);

} // namespace engine::net
