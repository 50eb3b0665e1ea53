/*
 * Creates an empty label in the cell, then adds a LocalisedText whose bundle and key, not the
 * label call, decide the words; the caller gets the label back.
 */
#include "display/panels/PanelCaption.h"

#include "ui/localisation/display/LocalisedText.h"

namespace Korvane::Display {

engine::Text& PanelCaption(Quillory::Sprigo::UI::Builder::Built cell, std::string key, std::string_view fontRole,
                           engine::TextAnchor alignment) {
    auto& label = cell.Label("", fontRole, alignment);
    auto& text = cell.Add<Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText>();
    text.SetResourceBundle("Components");
    text.SetResourceKey(std::move(key));
    return label;
}

} // namespace Korvane::Display
