// A localised nav-bar button with an icon: the entry's icon shows in its image, the label shows while
// ShowLabel (through the label's show and hide), and the selection is mirrored by an animated toggle
// value. A none sprite keeps the one shown.
#pragma once

#include "engine/core/Ref.h"
#include "ui/localisation/navigation/LocalisedNavBarButton.h"

#include <memory>

namespace Korvane::Common::UI::Components::Inputs {
class SimpleToggleComponent;
}

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

class IconNavBarButton : public LocalisedNavBarButton {
    VELLOCH_CONFIGURE(LocalisedNavBarButton)

public:
    engine::Event<bool> OnShowLabelChanged;
    engine::Event<bool> OnShowIconChanged;
    engine::Ref<engine::Image> Icon;
    // Mirrors the selection: 1 selected, 0 not, at each commit.
    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent> SimpleToggle;

    bool ShowLabel() const { return showLabel_; }
    void SetShowLabel(bool value);
    bool ShowIcon() const { return showIcon_; }
    void SetShowIcon(bool value);
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> value);
    float ToggleValue() const { return Selected() ? 1.0f : 0.0f; }
    void SetIcon(const std::shared_ptr<engine::Sprite>& icon) override { SetSprite(icon); }

protected:
    void CommitProperties() override;

    bool showLabel_ = true;
    bool showIcon_ = true;
    std::shared_ptr<engine::Sprite> sprite_;
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
