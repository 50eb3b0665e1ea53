// A tyre badge that flashes: a border and an icon sprite beside the text. The sprites carry their
// compound's colours, so they stay untinted; the text takes the look's text gradient and a highlight
// behind the badge its background gradient.
#pragma once

#include "display/components/FlashableBuilder.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Korvane::Display {

class TyreFlashableComponent : public FlashableComponent {
public:
    engine::Ref<engine::Image> Border;
    engine::Ref<engine::Image> Icon;

    void Flash(const std::string& value, const Common::UI::Components::Animations::GradientAnimationPtr& foreground,
               const Common::UI::Components::Animations::GradientAnimationPtr& background,
               const Common::UI::Components::Animations::GradientAnimationPtr& overlay, const std::string& overrideKey,
               const std::shared_ptr<engine::Sprite>& border, const std::shared_ptr<engine::Sprite>& icon);
    // Sets the sprite when there is an image; an image without a sprite is hidden.
    static void UpdateImage(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite);
    using FlashableComponent::UpdateImage;
};

// A badge on `object`: the border with the icon inside it at the left, sized to the object's height,
// and the label at its right.
TyreFlashableComponent& BuildTyreFlashable(engine::GameObject& object, float badgeSide);

} // namespace Korvane::Display
