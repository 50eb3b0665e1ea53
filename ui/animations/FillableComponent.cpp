/*
 * Turns the eased number into an image's fill amount once per step. The image is looked up when
 * components are collected, and again by the authoring setters while none is held.
 */
#include "ui/animations/FillableComponent.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Common::UI::Components::Animations {

void FillableComponent::CollectComponents() {
    DelayedDisplayComponent::CollectComponents();
    TakeImage();
}

engine::Image* FillableComponent::TakeImage() {
    if (!image_) {
        auto* image = gameObject().GetComponent<engine::Image>();
        // An image of another type is not kept, so UpdateUI leaves its fill alone.
        image_ = image && image->type() == engine::Image::Type::Filled ? image : nullptr;
    }
    return image_.Get();
}

void FillableComponent::UpdateUI() {
    const float value = Interpolate();
    const float share =
        std::isnan(value) ? ValueMinimum : std::clamp(value, ValueMinimum, ValueMaximum) / ValueMaximum;
    // With fills 0.1 to 0.9 and a share of 0.25, the amount is 0.1 + 0.8 * 0.25 = 0.3.
    if (auto* image = image_.Get())
        image->SetFillAmount(engine::Mathf::Clamp01(FillMinimum + (FillMaximum - FillMinimum) * share));
}

void FillableComponent::SetFillMinimum() {
    if (auto* image = TakeImage()) FillMinimum = image->fillAmount();
}

void FillableComponent::SetFillMaximum() {
    if (auto* image = TakeImage()) FillMaximum = image->fillAmount();
}

} // namespace Korvane::Common::UI::Components::Animations
