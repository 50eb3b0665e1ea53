/*
 * Drives an image's fill amount with one tween at a time. Enabling looks up the image and may
 * start the tween, disabling stops it, and the kill callback clears the pointer that tells whether
 * it is playing.
 */
#include "shell/helpers/ImageFillTween.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace Korvane {

void ImageFillTween::OnEnable() {
    image_ = gameObject().GetComponent<engine::Image>();
    if (playOnEnable) StartTween();
}

void ImageFillTween::OnDisable() {
    StopTween();
}

void ImageFillTween::StartTween(float duration, bool repeatForever) {
    fillDuration = duration;
    repeat = repeatForever;
    StartTween();
}

void ImageFillTween::StartTween() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    engine::Image* image = image_.Get();
    if (!image) return;
    // The callbacks capture this reference and test it at each call, so they do not rely on the
    // image outliving the tween.
    engine::Ref<engine::Image> target = image;
    tween_ = engine::Tween::To<float>(
        [target] { return target ? target->fillAmount() : 0.0f; },
        [target](float value) {
            if (target) target->SetFillAmount(value);
        },
        1.0f, fillDuration);
    tween_->SetEase(engine::Ease::Linear).SetLink(*this);
    if (repeat)
        tween_->SetLoops(-1, yoyoWithDirectionChange ? engine::LoopType::Yoyo : engine::LoopType::Restart);
    if (yoyoWithDirectionChange)
        tween_->OnStepComplete([target] {
            if (target) target->SetFillClockwise(!target->fillClockwise());
        });
    tween_->OnKill([this] { tween_ = nullptr; });
}

void ImageFillTween::StopTween() {
    // Moving the tween to a local keeps it alive while its kill callback clears tween_.
    if (auto tween = std::move(tween_)) tween->Kill();
    tween_ = nullptr;
    // Emptied after the kill, so that the tween does not write over the zero.
    if (image_) image_->SetFillAmount(0);
}

} // namespace Korvane
