/*
 * Paints the clicked colour at once and lets a timed routine give the background back to the
 * button's state. isFadingCompleted_ links the two: while it is false, UpdateUI leaves the clicked
 * colour alone, unless the button is not interactable.
 */
#include "display/toggles/BackgroundComponentButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

namespace Korvane::Display {

void BackgroundComponentButton::CollectComponents() {
    SimpleButtonComponent::CollectComponents();
    // A fade time above zero on the engine button replaces this component's own value; zero keeps
    // it.
    if (auto* button = Button(); button && button->colors().fadeDuration > 0) fadeDuration = button->colors().fadeDuration;
}

void BackgroundComponentButton::HandleOnClick() {
    SimpleButtonComponent::HandleOnClick();
    if (auto* image = texture.Get()) image->SetColor(clikedColour);
    // The earlier click's routine would restore the regular colour before this click's time is up.
    StopAnimation();
    animation_ = StartRoutine(AnimationThread());
}

void BackgroundComponentButton::StopAnimation() {
    if (animation_) StopRoutine(animation_);
    animation_ = {};
}

engine::Routine BackgroundComponentButton::AnimationThread() {
    isFadingCompleted_ = false;
    co_await engine::WaitForSeconds(fadeDuration);
    // The wait is over, so the handle is dropped before repainting and StopAnimation has nothing
    // left to stop.
    animation_ = {};
    if (!texture) co_return;
    isFadingCompleted_ = true;
    UpdateUI(Button());
}

void BackgroundComponentButton::UpdateUI() {
    SimpleButtonComponent::UpdateUI();
    UpdateUI(Button());
}

void BackgroundComponentButton::UpdateUI(engine::Button* button) {
    auto* image = texture.Get();
    if (!image) return;
    // Tested first, so a button disabled during the clicked colour turns inactive without waiting
    // for the routine.
    if (button && !button->IsInteractable()) image->SetColor(inactiveColour);
    else if (isFadingCompleted_) image->SetColor(regularColour);
}

} // namespace Korvane::Display
