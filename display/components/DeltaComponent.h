// Positions gained or lost: the state's look flashes the text and sets the arrow's picture, whose
// aspect ratio follows the look's texture. Silent without a look.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/StateDisplayComponent.h"
#include "engine/canvas/AspectRatioFitter.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "model/cells/CountVO.h"
#include "ui/authoring/AuthoredValues.h"

namespace Korvane::Display {

class DeltaComponent : public StateDisplayComponent<Timing::DeltaVO> {
public:
    // May be unset: the picture is then skipped, while the ratio and the text still update.
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::AspectRatioFitter> Fitter;
    std::shared_ptr<const DeltaAssets> StateAssets;

    std::shared_ptr<DeltaAsset> GetCurrentState(Timing::DeltaState state) const {
        if (!StateAssets) return nullptr;
        // Matches the exact state only; one missing from the list gives null, with no default look
        // in its place.
        return StateAssets->Find([state](const DeltaAsset& look) { return look.State == state; });
    }

protected:
    void CollectComponents() override {
        StateDisplayComponent::CollectComponents();
        // A fitter assigned beforehand is kept; the search only fills an empty reference.
        if (!Fitter) Fitter = gameObject().GetComponentInChildren<engine::AspectRatioFitter>(true);
    }
    void ShowData(const Timing::DeltaVO* data) override {
        if (!data) return;
        auto look = GetCurrentState(data->State());
        // Leaves before anything is touched, so picture, ratio and text all stay from the last
        // look together.
        if (!look) return;
        using Quillory::Sprigo::UI::Authoring::AuthoredSprite;
        // A look without a sprite clears the picture instead of keeping the previous arrow.
        if (auto* icon = Icon.Get()) icon->SetSprite(look->Sprite.empty() ? nullptr : AuthoredSprite(look->Sprite).Resolve());
        // A 64 by 32 texture gives a ratio of 2. The height check prevents a division by zero, and
        // without a usable texture the old ratio stays.
        if (auto* fitter = Fitter.Get(); fitter && !look->Texture.empty())
            if (auto texture = AuthoredSprite(look->Texture).Resolve(); texture && texture->rect().height > 0)
                fitter->SetAspectRatio(texture->rect().width / texture->rect().height);
        Flash(*look, data->Text());
    }
};

class PositionDeltaComponent : public DeltaComponent {};

} // namespace Korvane::Display
