/*
 * Draws a stint's compound badge from two stacked images. Build creates them invisible, and
 * ShowData later finds the look for the stint and sets or clears both sprites together.
 */
#include "display/panels/CurrentStintComponent.h"

#include "engine/canvas/Image.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void CurrentStintComponent::Build(std::shared_ptr<const TyreCompoundStateAssets> looks) {
    Looks = std::move(looks);
    Built badge(gameObject());
    // The border is made before the icon, both filling the same area. They start fully
    // transparent, so nothing shows before a look is found, and they take no pointer input.
    for (auto [name, image] : {std::pair{"Border", &TyreBorder}, {"Icon", &TyreImage}}) {
        Built part = badge.Child(name, Anchor::Fill);
        auto& picture = part.Add<engine::Image>();
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        picture.SetColor({0, 0, 0, 0});
        *image = &picture;
    }
    Invalidate();
}

// Compound and used flag must both match; null means no looks or no match.
std::shared_ptr<TyreCompoundStateAsset> CurrentStintComponent::FindAsset(const Timing::StintVO& stint) const {
    if (!Looks) return nullptr;
    return Looks->Find([&](const TyreCompoundStateAsset& look) {
        return look.State == stint.Compound() && look.UsedTyres == stint.Used();
    });
}

void CurrentStintComponent::ShowData(const Timing::StintVO* data) {
    const auto look = data ? FindAsset(*data) : nullptr;
    // White leaves the sprite's own colours untinted; zero alpha hides the image when there is no
    // look.
    const engine::Color shown = look ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 0);
    if (auto* border = TyreBorder.Get()) {
        border->SetSprite(look ? look->Border : nullptr);
        border->SetColor(shown);
    }
    if (auto* icon = TyreImage.Get()) {
        icon->SetSprite(look ? look->Icon : nullptr);
        icon->SetColor(shown);
    }
}

} // namespace Korvane::Display
