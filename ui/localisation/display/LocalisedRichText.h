// A localised content over a rich-text label on its object: the text goes in as it is, tags included.
#pragma once

#include "ui/localisation/display/LocalisedLabelContent.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

class LocalisedRichText : public LocalisedLabelContent {
    VELLOCH_CONFIGURE(LocalisedLabelContent)

public:
    void SetText(const std::string& value) override;

protected:
    void CollectComponents() override;
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
