/*
 * Fills the label with its localised text as soon as the view is enabled.
 */
#include "ui/localisation/display/OverlayLocalisedText.h"

#include "engine/canvas/Text.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

void OverlayLocalisedText::OnEnable() {
    LocalisedText::OnEnable();
    // Has to follow the base call, which blanks the label through SetText.
    if (engine::Text* label = Label()) label->SetText(LocalisedLabelText());
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
