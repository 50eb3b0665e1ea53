// A localised text that also writes its text (as stored, not upper-cased) in the frame it is enabled,
// instead of showing blank until the end of that frame.
#pragma once

#include "ui/localisation/display/LocalisedText.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

class OverlayLocalisedText : public LocalisedText {
    VELLOCH_CONFIGURE(LocalisedText)

protected:
    void OnEnable() override;
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
