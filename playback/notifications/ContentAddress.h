// Addresses of clips and streams the feed names: a path from the feed joined to the launch's content
// base must stay under it, and a stream address given whole must be https or a loopback host.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Notification {

class ContentAddress {
public:
    // base + sessionPath + itemPath (the base gets a "/" when it lacks one), or sessionPath + itemPath when
    // the session path is already a whole address under the base; none, with a log line naming
    // `what`, when a path climbs out of the base ("..", also percent-encoded), is absolute, carries a
    // scheme, a backslash or a control character, or when there is no base.
    static std::optional<std::string> Join(std::string_view base, std::string_view sessionPath,
                                           std::string_view itemPath, std::string_view what);
    // The address itself when it is https, or http to a loopback host; none with a log line otherwise.
    static std::optional<std::string> Stream(std::string_view address, std::string_view what);
};

} // namespace Korvane::Notification
