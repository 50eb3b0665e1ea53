// Colour values as authored assets write them: "#RRGGBB" or "#RRGGBBAA", hexadecimal, sRGB.
#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string_view>

namespace Quillory::Sprigo::UI::Authoring {

// The colour of "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<engine::Color> ParseColourText(std::string_view text);

} // namespace Quillory::Sprigo::UI::Authoring
