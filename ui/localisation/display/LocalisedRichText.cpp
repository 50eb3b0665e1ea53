/*
 * Switches the label to rich text when it is collected and then writes each text to it unaltered.
 */
#include "ui/localisation/display/LocalisedRichText.h"

#include "engine/canvas/Text.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

void LocalisedRichText::CollectComponents() {
    LocalisedLabelContent::CollectComponents();
    // Has to follow the base call, which fills the reference that Label() reads.
    if (engine::Text* label = Label()) label->SetSupportRichText(true);
}

void LocalisedRichText::SetText(const std::string& value) {
    if (engine::Text* label = Label()) label->SetText(value);
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
