/*
 * Stores what the button should show and pushes it to the label, image and toggle in
 * CommitProperties. The setters only record a change and invalidate, so the child parts are
 * updated at the commit.
 */
#include "ui/localisation/navigation/IconNavBarButton.h"

#include "engine/canvas/Image.h"
#include "ui/kit/SimpleToggleComponent.h"
#include "ui/localisation/display/LocalisedContent.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

void IconNavBarButton::SetShowLabel(bool value) {
    if (!Change(showLabel_, value, OnShowLabelChanged)) return;
    Invalidate();
}

void IconNavBarButton::SetShowIcon(bool value) {
    if (!Change(showIcon_, value, OnShowIconChanged)) return;
    Invalidate();
}

void IconNavBarButton::SetSprite(std::shared_ptr<engine::Sprite> value) {
    // A null sprite is ignored, so this setter can replace the icon but not clear it.
    if (!value || value == sprite_) return;
    sprite_ = std::move(value);
    Invalidate();
}

void IconNavBarButton::CommitProperties() {
    if (Display::LocalisedContent* label = LocalisedText.Get()) label->SetIsVisible(showLabel_);
    if (engine::Image* icon = Icon.Get()) icon->SetSprite(sprite_);
    if (auto* toggle = SimpleToggle.Get()) toggle->SetValue(ToggleValue());
    // The base commit then hands the label its resource key.
    LocalisedNavBarButton::CommitProperties();
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
