/*
 * Keeps a tint value and an icon, and writes both to the image at the commit; the setters only
 * record a change and invalidate.
 */
#include "ui/animations/TintableImageComponent.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "ui/animations/ToggleValue.h"

namespace Korvane::Common::UI::Components::Animations {

void TintableImageComponent::CollectComponents() {
    UIComponent::CollectComponents();
    image_ = gameObject().GetComponent<engine::Image>();
}

engine::Image* TintableImageComponent::Image() const {
    return image_.Get();
}

void TintableImageComponent::SetValue(float value) {
    if (!Change(value_, value)) return;
    Invalidate();
}

void TintableImageComponent::SetTexture(std::shared_ptr<engine::Sprite> icon) {
    if (!Change(icon_, std::move(icon))) return;
    Invalidate();
}

void TintableImageComponent::ClearTexture() {
    // The sprite is removed at once, because the commit skips a null icon and would leave the old
    // one showing.
    icon_ = nullptr;
    if (auto* image = image_.Get()) image->SetSprite(nullptr);
}

engine::Color32 TintableImageComponent::GetColor(float t) const {
    return BlendToggle(OffColour, OnColor, t);
}

void TintableImageComponent::CommitProperties() {
    if (auto* image = image_.Get()) {
        image->SetColor(GetColor());
        // Without an icon, the sprite the image already has stays and is only tinted.
        if (icon_) image->SetSprite(icon_);
    }
    UIComponent::CommitProperties();
}

} // namespace Korvane::Common::UI::Components::Animations
