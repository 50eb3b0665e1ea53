/*
 * Decides whether a link may be opened and trims addresses for logging.
 */
#include "ui/kit/LinkPolicy.h"

#include "engine/core/Uri.h"
#include "engine/net/UrlText.h"

namespace Korvane::Common::UI::Components::Inputs::Texts {

bool IsOpenableLink(std::string_view url) {
    const auto uri = engine::Uri::TryCreate(url);
    // Text that does not parse, or has no host, is refused before the scheme is looked at.
    if (!uri || uri->Host().empty()) return false;
    if (engine::net::StartsWithScheme(url, "https://")) return true;
    return engine::net::StartsWithScheme(url, "http://") && engine::net::IsLoopbackHost(uri->Host());
}

std::string WithoutQuery(std::string_view url) {
    // With neither mark present find_first_of gives npos, so the whole address is kept.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

} // namespace Korvane::Common::UI::Components::Inputs::Texts
