// Colours of the look assets by theme role ("text-primary", "personal-best", "tyre-soft") or by value
// ("#RRGGBB", "#RRGGBBAA"); the roles and their values are the theme's defaults.
#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string_view>

namespace Korvane::Common::UI::Components::Animations {

class ThemeColours {
public:
    // The colour of a role or a "#" value; none for an unknown role or a malformed value.
    static std::optional<engine::Color32> Resolve(std::string_view roleOrValue);
    static std::optional<engine::Color32> ParseHex(std::string_view value);
};

} // namespace Korvane::Common::UI::Components::Animations
