// A localised content over the plain text label on its object, upper-cased when defaultUpperCase.
#pragma once

#include "ui/localisation/display/LocalisedLabelContent.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

class LocalisedText : public LocalisedLabelContent {
    VELLOCH_CONFIGURE(LocalisedLabelContent)

public:
    bool defaultUpperCase = false;

    void SetText(const std::string& value) override;
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
