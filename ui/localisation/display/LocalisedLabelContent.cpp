/*
 * Finds the text component on the view's own object and passes colour and style on to it. Without
 * such a component both setters do nothing.
 */
#include "ui/localisation/display/LocalisedLabelContent.h"

#include "engine/canvas/Text.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

void LocalisedLabelContent::CollectComponents() {
    LocalisedContent::CollectComponents();
    label_ = GetComponent<engine::Text>();
}

engine::Text* LocalisedLabelContent::Label() const {
    return label_.Get();
}

void LocalisedLabelContent::SetLabel(engine::Text* label) {
    if (label != label_.Get()) label_ = label;
}

void LocalisedLabelContent::SetLabelColor(engine::Color32 color) {
    if (engine::Text* label = label_.Get()) label->SetColor(color);
}

void LocalisedLabelContent::SetLabelStyle(int style) {
    // Only 1 to 3 are cast: 2 becomes the enum value 2, while 0, -1 or 7 give Normal, so no
    // out-of-range style reaches the label.
    const auto fontStyle =
        style >= 1 && style <= 3 ? static_cast<engine::FontStyle>(style) : engine::FontStyle::Normal;
    if (engine::Text* label = label_.Get()) label->SetFontStyle(fontStyle);
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
