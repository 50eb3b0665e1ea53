/*
 * Shows a border and an icon sprite beside a flashing text. BuildTyreFlashable makes the child
 * objects and stores them in the component's references, so it has to run before Flash has images
 * to draw on. Flash then swaps both sprites and leaves the text and the gradients to
 * FlashableComponent.
 */
#include "display/components/TyreFlashableComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void TyreFlashableComponent::Flash(const std::string& value,
                                   const Common::UI::Components::Animations::GradientAnimationPtr& foreground,
                                   const Common::UI::Components::Animations::GradientAnimationPtr& background,
                                   const Common::UI::Components::Animations::GradientAnimationPtr& overlay,
                                   const std::string& overrideKey, const std::shared_ptr<engine::Sprite>& border,
                                   const std::shared_ptr<engine::Sprite>& icon) {
    UpdateImage(Border.Get(), border);
    UpdateImage(Icon.Get(), icon);
    FlashableComponent::Flash(value, foreground, background, overlay, overrideKey);
}

void TyreFlashableComponent::UpdateImage(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    // Setting only on a difference leaves the image untouched when the same badge flashes again. A
    // null sprite is set too, so the old one is let go before the image is turned off.
    if (image->sprite() != sprite) image->SetSprite(sprite);
    const bool shown = sprite != nullptr;
    if (image->enabled() != shown) image->SetEnabled(shown);
}

TyreFlashableComponent& BuildTyreFlashable(engine::GameObject& object, float badgeSide) {
    Built built(object);
    built.Background("#00000000");
    const float padding = built.theme().Size("cell.padding");
    Built badge = built.Child("Border", Anchor::LeftColumn, badgeSide, {.left = padding / 2});
    auto& border = badge.Add<engine::Image>();
    border.SetRaycastTarget(false);
    // The inset is taken from each side: a badgeSide of 40 gives margins of 10 and an icon 20
    // wide.
    Built iconChild = badge.Child("Icon", Anchor::Fill, 0, Quillory::Sprigo::UI::Builder::Margins::All(badgeSide / 4));
    auto& icon = iconChild.Add<engine::Image>();
    icon.SetRaycastTarget(false);
    // With a padding of 8 and a badgeSide of 40 the badge spans 4 to 44 and the text starts at 48,
    // half a padding after it.
    auto& label = built.Child("Label", Anchor::Fill, 0, {.left = padding + badgeSide, .right = padding / 2})
                      .Label("", "cell", engine::TextAnchor::MiddleLeft);
    auto& flashable = built.Add<TyreFlashableComponent>();
    flashable.Background = object.GetComponent<engine::Image>();
    flashable.Label = &label;
    flashable.Border = &border;
    flashable.Icon = &icon;
    return flashable;
}

} // namespace Korvane::Display
