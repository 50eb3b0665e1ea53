/*
 * Writes the text to the label, upper-casing it first when defaultUpperCase is set; the flag is
 * read at each write, so a change shows with the next one.
 */
#include "ui/localisation/display/LocalisedText.h"

#include "engine/canvas/Text.h"
#include "engine/text/TextCase.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

void LocalisedText::SetText(const std::string& value) {
    if (engine::Text* label = Label())
        label->SetText(defaultUpperCase ? engine::ToUpperInvariant(value) : value);
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
