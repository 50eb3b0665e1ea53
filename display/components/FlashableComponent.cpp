/*
 * Paints a display cell's text and colours and animates the colours with a coroutine. Flash stores
 * the value, asks the shared player_ for a starting progress and paints at it; only if the player
 * then reports a run does PlayFlash start, stepping that player and repainting until it stops.
 * UpdateUI is the single place that applies gradients, so the first paint and the animated ones
 * follow the same path.
 */
#include "display/components/FlashableComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Common::UI::Components::Animations::Evaluate;
using Common::UI::Components::Animations::FlashPlayer;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

FlashableComponent& FlashableComponent::Build(engine::GameObject& object, std::string_view fontRole,
                                              engine::TextAnchor alignment) {
    Built built(object);
    // Starts fully transparent, and has to come before the GetComponent call below, which looks up
    // the image on the object.
    built.Background("#00000000");
    auto& flashable = built.Add<FlashableComponent>();
    flashable.Background = object.GetComponent<engine::Image>();
    const float padding = built.theme().Size("cell.padding");
    flashable.Label = &built.Child("Label", Anchor::Fill, 0, {.left = padding, .right = padding}).Label("", fontRole, alignment);
    return flashable;
}

void FlashableComponent::Flash(const std::string& value, const GradientAnimationPtr& foreground,
                               const GradientAnimationPtr& background, const GradientAnimationPtr& overlay,
                               const std::string& overrideKey) {
    text_ = value;
    if (auto* label = Label.Get()) label->SetText(value);
    if (!overrideKey.empty()) overrideKey_ = overrideKey;
    const float progress = player_.Start(isActiveAndEnabled(), engine::Time::timeAsDouble());
    // An old routine would step the same player_ as the new one and repaint with its outdated
    // gradients, so it is stopped first.
    if (routine_) StopRoutine(routine_);
    routine_ = {};
    UpdateUI(foreground, background, overlay, progress);
    if (player_.Running()) routine_ = StartRoutine(PlayFlash(foreground, background, overlay));
}

// The gradients are taken by value so that the coroutine keeps them alive between steps;
// references from Flash's caller could be gone by then.
engine::Routine FlashableComponent::PlayFlash(GradientAnimationPtr foreground, GradientAnimationPtr background,
                                              GradientAnimationPtr overlay) {
    static const engine::WaitForSeconds step{FlashPlayer::ANIMATION_FRAME_RATE};
    while (player_.Running()) {
        co_await step;
        if (auto progress = player_.Step(engine::Time::timeAsDouble())) UpdateUI(foreground, background, overlay, *progress);
    }
}

void FlashableComponent::OnDisable() {
    // Nothing is repainted here, so a run cut off midway keeps the colours and progress_ of its
    // last step.
    player_.Stop();
    routine_ = {};
    UIComponent::OnDisable();
}

void FlashableComponent::UpdateUI(const GradientAnimationPtr& foreground, const GradientAnimationPtr& background,
                                  const GradientAnimationPtr& overlay, float progress) {
    progress_ = progress;
    if (auto* label = Label.Get(); label && foreground) label->SetColor(engine::Color(Evaluate(foreground.get(), progress)));
    if (auto* text = Overlay.Get(); text && overlay) text->SetColor(engine::Color(Evaluate(overlay.get(), progress)));
    if (auto* image = Background.Get(); image && background)
        image->SetColor(engine::Color(Evaluate(background.get(), progress)));
    if (auto* image = ForegroundImage.Get()) {
        // Without a sprite the picture is made transparent even when no foreground gradient is
        // given.
        if (!image->sprite()) image->SetColor(engine::Color(0, 0, 0, 0));
        else if (foreground) image->SetColor(engine::Color(Evaluate(foreground.get(), progress)));
    }
}

} // namespace Korvane::Display
