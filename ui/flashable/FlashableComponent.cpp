/*
 * Puts a flash's text on the label at once and its colours on the label, overlay, background and
 * foreground image as the flash runs. Flash stores the gradients and paints the first progress
 * from the player; Update then paints whenever the player says a step is due. The UpdateText and
 * UpdateImage overloads narrow down from gradient to colour, and each skips a missing target.
 */
#include "ui/flashable/FlashableComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/flashable/OverlayText.h"

namespace Korvane::Common::UI::Components::Animations {

void FlashableComponent::SetValue(const std::string& value) {
    // Only a changed value invalidates the component.
    if (!Change(value_, value)) return;
    Invalidate();
}

void FlashableComponent::Flash(const std::string& value, const GradientAnimationPtr& foreground,
                               const GradientAnimationPtr& background, const GradientAnimationPtr& overlay,
                               const std::string& overrideKey) {
    UpdateText(Label.Get(), value);
    UpdateOverride(Overlay.Get(), overrideKey);
    // Kept for the later steps, which Update paints without the caller. A new flash replaces all
    // three, even in the middle of a run.
    foreground_ = foreground;
    background_ = background;
    overlay_ = overlay;
    // An inactive component gets progress 1 here, so it shows the end colours without needing
    // Update.
    Paint(player_.Start(isActiveAndEnabled(), engine::Time::timeAsDouble()));
}

void FlashableComponent::Update() {
    UIComponent::Update();
    if (!player_.Running()) return;
    // No value means that no step is due, and the colours stay as they are.
    if (auto progress = player_.Step(engine::Time::timeAsDouble())) Paint(*progress);
}

void FlashableComponent::OnDisable() {
    // Flash has to be called again after enabling, as a stopped run is not resumed.
    player_.Stop();
    UIComponent::OnDisable();
}

void FlashableComponent::Paint(float progress) {
    UpdateUI(foreground_.get(), background_.get(), overlay_.get(), progress);
}

void FlashableComponent::UpdateUI(const GradientAnimation* foreground, const GradientAnimation* background,
                                  const GradientAnimation* overlay, float progress) {
    UpdateText(Label.Get(), foreground, progress);
    UpdateText(Overlay.Get(), overlay, progress);
    UpdateImage(Background.Get(), background, progress);
    // The foreground gradient colours both the label and this image, so they change together.
    UpdateForegroundImage(foreground, progress);
}

void FlashableComponent::UpdateOverride(OverlayText* overlay, const std::string& overrideKey) {
    // An empty key leaves the overlay's present key in place.
    if (overlay && !overrideKey.empty()) overlay->SetResourceKey(overrideKey);
}

void FlashableComponent::UpdateOverride(OverlayText* overlay, engine::Color32 colour) {
    if (overlay && overlay->Label()) UpdateText(overlay->Label(), colour);
}

void FlashableComponent::UpdateText(OverlayText* text, const GradientAnimation* animation, float progress) {
    if (text) UpdateText(text->Label(), animation, progress);
}

void FlashableComponent::UpdateText(engine::Text* label, const GradientAnimation* animation, float progress) {
    // Without a gradient the label keeps its colour.
    if (label && animation) UpdateText(label, Evaluate(animation, progress));
}

void FlashableComponent::UpdateText(engine::Text* label, engine::Color32 colour) {
    if (label) label->SetColor(colour);
}

void FlashableComponent::UpdateText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void FlashableComponent::UpdateImage(engine::Image* image, const GradientAnimation* animation, float progress) {
    if (image && animation) UpdateImage(image, Evaluate(animation, progress));
}

void FlashableComponent::UpdateImage(engine::Image* image, engine::Color32 colour) {
    if (image) image->SetColor(colour);
}

void FlashableComponent::UpdateForegroundImage(const GradientAnimation* animation, float progress) {
    engine::Image* image = foregroundImage.Get();
    if (!image) return;
    // An image without a texture is made fully transparent, whether or not there is a gradient;
    // with a texture but no gradient it keeps its colour.
    if (!image->mainTexture()) {
        image->SetColor(engine::Color(0, 0, 0, 0));
    } else if (animation) {
        image->SetColor(Evaluate(animation, progress));
    }
}

} // namespace Korvane::Common::UI::Components::Animations
