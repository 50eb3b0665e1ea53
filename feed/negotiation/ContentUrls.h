// The content server's addresses: status files behind a cache-busting query, topic files by pattern,
// and session folders named by the server, which must stay under the content base.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace StreamFeeds::Negotiation {

inline constexpr std::string_view PATTERN_JSONSTREAM = "{0}{1}.jsonStream";
inline constexpr std::string_view PATTERN_JSONFILE = "{0}{1}.json";

// folder + file + "?rnd=" + a number from 1 to 2147483647.
std::string CacheBusted(std::string_view folder, std::string_view file);
// The number of CacheBusted: 2147483647 minus a draw from 0 to 2147483646.
int CacheBustingNumber();

// The session folder `path` names, resolved as a URI reference against `base` (replay of an offline
// live session), or appended to it (live); none, with a log line, when the result leaves the base:
// another scheme, host or port, or a path outside the base's folder.
std::optional<std::string> ResolveSessionFolder(std::string_view base, std::string_view path);
std::optional<std::string> ConcatenateSessionFolder(std::string_view base, std::string_view path);

} // namespace StreamFeeds::Negotiation
