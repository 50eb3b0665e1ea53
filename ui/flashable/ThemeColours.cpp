/*
 * Resolves a colour name from the look assets to a Color32. Resolve sends anything starting with
 * "#" straight to ParseHex and looks the rest up in the role table, whose values go through the
 * same parser. Failure at either step comes back as an empty optional, so a caller cannot tell an
 * unknown role from a malformed value.
 */
#include "ui/flashable/ThemeColours.h"

#include <array>
#include <utility>

namespace Korvane::Common::UI::Components::Animations {

namespace {

// Values are parsed at lookup, not at compile time, so a mistyped one shows up only as a role that
// does not resolve. If a name appears twice, the first entry wins.
constexpr std::pair<std::string_view, std::string_view> Roles[] = {
    {"background", "#0F1116"},
    {"surface", "#1A1D24"},
    {"raised", "#242833"},
    {"line", "#2E3340"},
    {"row-even", "#14171D"},
    {"row-odd", "#181B22"},
    {"selected-row", "#2A3142"},
    {"text-primary", "#F2F3F5"},
    {"text-secondary", "#9AA0AC"},
    {"text-disabled", "#4F4F4F"},
    {"accent", "#E10600"},
    {"transparent", "#00000000"},
    {"overall-best", "#B138DD"},
    {"personal-best", "#2ECC71"},
    {"latest", "#F2F3F5"},
    {"slower", "#F5C518"},
    {"in-pit", "#6B7280"},
    {"pit-badge", "#2F80ED"},
    {"out", "#4F4F4F"},
    {"knocked-out", "#E03C31"},
    {"danger-zone", "#E03C3133"},
    {"position-gained", "#2ECC71"},
    {"position-lost", "#E03C31"},
    {"flash", "#FFFFFF"},
    {"flag-green", "#2ECC71"},
    {"flag-yellow", "#F5C518"},
    {"flag-red", "#E03C31"},
    {"flag-blue", "#2F80ED"},
    {"safety-car", "#FF8A00"},
    {"chequered", "#F2F3F5"},
    {"tyre-soft", "#E03C31"},
    {"tyre-medium", "#F5C518"},
    {"tyre-hard", "#F2F3F5"},
    {"tyre-intermediate", "#2ECC71"},
    {"tyre-wet", "#2F80ED"},
    {"tyre-unknown", "#9AA0AC"},
    {"faster", "#2ECC71"},
    {"slower-than", "#E03C31"},
    {"drs-available", "#F5C518"},
    {"drs-open", "#2ECC71"},
    {"pit-lane-fill", "#2F80ED33"},
    {"gained-fill", "#2ECC7122"},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<engine::Color32> ThemeColours::ParseHex(std::string_view value) {
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    // Alpha starts at 255, so a six-digit value, which fills only the first three channels, is
    // opaque.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < value.size() / 2; ++i) {
        int high = HexDigit(value[2 * i]);
        int low = HexDigit(value[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one channel: in "#E03C3133" the pair E0 is 14 * 16 + 0 = 224, and the
        // last pair, 33, sets alpha to 51.
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return engine::Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<engine::Color32> ThemeColours::Resolve(std::string_view roleOrValue) {
    if (!roleOrValue.empty() && roleOrValue.front() == '#') return ParseHex(roleOrValue);
    // Role names match exactly, including case.
    for (const auto& [role, value] : Roles)
        if (role == roleOrValue) return ParseHex(value);
    return std::nullopt;
}

} // namespace Korvane::Common::UI::Components::Animations
