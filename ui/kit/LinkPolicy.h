// Which addresses a pressed link may open: https, and http only to this device (loopback). Anything
// else (intent:, file:, javascript:, data:, custom schemes) is refused and logged without its query.
#pragma once

#include <string>
#include <string_view>

namespace Korvane::Common::UI::Components::Inputs::Texts {

bool IsOpenableLink(std::string_view url);
// The address for a log line: up to its query or fragment.
std::string WithoutQuery(std::string_view url);

} // namespace Korvane::Common::UI::Components::Inputs::Texts
