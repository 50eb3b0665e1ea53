/*
 * Builds a strip of three sector boards and hands each one its own sector's time from a combined
 * time. The container creates the boards and remembers them, then SetData picks the sector times
 * out and passes them on. A board works out its label once as it wakes and, for each time it
 * shows, resolves a look, sets the icon and flashes in that look.
 */
#include "display/panels/SectorIndicatorComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "ui/authoring/AuthoredValues.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Built;
using Timing::SectorType;

// The label is derived here once, so changing SectorToRepresent after waking leaves the old text.
void SectorIndicatorComponent::Awake() {
    switch (SectorToRepresent) {
    case SectorType::Sector1: indicatingSector_ = SECTOR1_TEXT; break;
    case SectorType::Sector2: indicatingSector_ = SECTOR2_TEXT; break;
    case SectorType::Sector3: indicatingSector_ = SECTOR3_TEXT; break;
    default: indicatingSector_.clear();
    }
    StateDisplayComponent::Awake();
}

// With no look found the board stays as it was; a look without a texture still flashes but keeps
// the previous sprite.
void SectorIndicatorComponent::ShowData(const Timing::TimeVO* data) {
    const auto look = ResolveTimeLook(TimeAssets.get(), data).Asset;
    if (!look) return;
    if (!look->Texture.empty()) {
        auto texture = Quillory::Sprigo::UI::Authoring::AuthoredSprite(look->Texture).Resolve();
        if (auto* icon = Icon.Get()) icon->SetSprite(texture);
        // The height test avoids a division by zero. A 40 by 20 texture gives the ratio 2.
        if (auto* fitter = AspectRatioFitter.Get(); fitter && texture && texture->rect().height > 0)
            fitter->SetAspectRatio(texture->rect().width / texture->rect().height);
    }
    Flash(*look, indicatingSector_);
}

void SectorIndicatorComponentContainer::Build(std::shared_ptr<const TimeBoardAssets> looks) {
    Built strip(gameObject());
    strip.Row(2);
    for (SectorType sector : {SectorType::Sector1, SectorType::Sector2, SectorType::Sector3}) {
        Built board = strip.Cell("Sector" + std::to_string(static_cast<int>(sector) + 1)).Flexible();
        // The sector is set before the board wakes, so it labels itself.
        board.object().SetActive(false);
        auto& component = board.Add<SectorIndicatorComponent>();
        component.SectorToRepresent = sector;
        component.TimeAssets = looks;
        board.object().SetActive(true);
    }
    // The boards were created just now, so they are collected again before SetData needs them.
    CollectComponents();
}

void SectorIndicatorComponentContainer::CollectComponents() {
    UIComponent::CollectComponents();
    // The true argument includes inactive boards.
    boards_ = gameObject().GetComponentsInChildren<SectorIndicatorComponent>(true);
}

void SectorIndicatorComponentContainer::SetData(std::shared_ptr<Timing::TimeVOCombined> value) {
    // The same object, not an equal one: a reused value object changes in place.
    if (value == data_) return;
    data_ = std::move(value);
    Invalidate();
    if (!data_) return;
    const Timing::TimeVOPtr sectors[] = {data_->Sector1(), data_->Sector2(), data_->Sector3()};
    for (SectorType sector : {SectorType::Sector1, SectorType::Sector2, SectorType::Sector3})
        for (auto* board : boards_)
            if (board->SectorToRepresent == sector) {
                // The enum value doubles as the array index, so the array must stay in enum order.
                board->SetData(sectors[static_cast<int>(sector)]);
                break;
            }
}

} // namespace Korvane::Display
