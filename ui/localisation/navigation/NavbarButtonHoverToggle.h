// Recolours a nav-bar button while the pointer is over it: its background and label take the hover
// colours, and a selected button's selection indicator takes the hover background; when the pointer
// leaves, they return to the colours captured when the toggle started (the indicator to its own).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/kit/HoverToggle.h"

namespace engine {
class Image;
}

namespace Quillory::Sprigo::Localisation::UI::Component::Display {
class LocalisedContent;
}

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

class LocalisedNavBarButton;

class NavbarButtonHoverToggle : public Korvane::Common::UI::Components::Inputs::HoverToggle {
public:
    engine::Color32 backgroundColorOnHover;
    engine::Color32 foregroundColorOnHover;
    engine::Ref<engine::Image> image;
    engine::Ref<Display::LocalisedContent> LocalisedText;
    engine::Ref<LocalisedNavBarButton> iconNavBarButton;
    engine::Ref<engine::Image> selectionIndicatorImage;
    engine::Color32 selectionIndicatorImageColor;

    virtual void UpdateUI();

protected:
    void OnStart() override;
    void OnDestroy() override;
    bool ButtonSelected() const;

    engine::Color32 backgroundColorOnExit;
    engine::Color32 foregroundColorOnExit;

private:
    void HandleStateChanged(bool) { UpdateUI(); }
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
