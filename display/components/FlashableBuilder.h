// The flashable part of a display cell built on a cell's object: a background image filling it and a
// label in the theme's font role, with an overlay label for cells whose looks name a text key. The
// label's side padding is the theme's cell padding unless given.
#pragma once

#include "engine/text/TextSettings.h"
#include "ui/flashable/FlashableComponent.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace Korvane::Display {

using FlashableComponent = Common::UI::Components::Animations::FlashableComponent;

FlashableComponent& BuildFlashable(engine::GameObject& object, std::string_view fontRole = "cell",
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleRight, bool withOverlay = false,
                                   float padding = -1);

// The flashable of a gear or DRS indicator: a background and, over it, the localised word its look
// names (no text of its own).
FlashableComponent& BuildIndicatorFlashable(engine::GameObject& object, std::string_view fontRole);

} // namespace Korvane::Display
