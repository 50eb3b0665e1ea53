// The part the localised texts share: the text label on their own object, found when created, its
// colour and its style (1 bold, 2 italic, 3 both, anything else normal).
#pragma once

#include "engine/core/Ref.h"
#include "ui/localisation/display/LocalisedContent.h"

namespace engine {
class Text;
}

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

class LocalisedLabelContent : public LocalisedContent {
    VELLOCH_CONFIGURE(LocalisedContent)

public:
    engine::Text* Label() const;
    void SetLabel(engine::Text* label);

    void SetLabelColor(engine::Color32 color) override;
    void SetLabelStyle(int style) override;

protected:
    void CollectComponents() override;

    engine::Ref<engine::Text> label_;
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
