// A caption of the panels: a label showing a key of the "Components" bundle in the current locale.
#pragma once

#include "ui/builder/Built.h"

#include <string>
#include <string_view>

namespace Korvane::Display {

engine::Text& PanelCaption(Quillory::Sprigo::UI::Builder::Built cell, std::string key, std::string_view fontRole = "footnote",
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);

} // namespace Korvane::Display
