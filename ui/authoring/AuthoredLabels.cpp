/*
 * Remembers each label's starting text as its key and later replaces the text through a lookup.
 */
#include "ui/authoring/AuthoredLabels.h"

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"

namespace Quillory::Sprigo::UI::Authoring {

// Collect before Localise: collecting afterwards would store the localised texts as keys.
void AuthoredLabels::Collect(engine::GameObject& root) {
    labels_.clear();
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        if (!text->text().empty()) labels_.emplace_back(text, text->text());
}

void AuthoredLabels::Localise(const std::function<std::string(const std::string&)>& localise) const {
    for (const auto& [text, key] : labels_)
        if (text) text->SetText(localise(key));
}

} // namespace Quillory::Sprigo::UI::Authoring
