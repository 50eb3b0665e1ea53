/*
 * Shows one stint by handing its total laps, compound and best lap to three display components.
 * Awake builds them if the template has none, looks them up, and then asks the row renderer above
 * for the stint at this cell's own sibling index. Later calls of SetData replace the stint and
 * pass each part on, or null for each when there is no stint.
 */
#include "pages/tyrehistory/StintCell.h"

#include "display/components/FlashableBuilder.h"
#include "display/states/CatalogueLooks.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"
#include "pages/tyrehistory/TyreHistoryItemRenderer.h"

namespace Korvane {

namespace {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

// A component that was not found is skipped, so a template may bring the badge without the laps or
// the best lap.
template <class C> void Feed(engine::Ref<C>& component, auto value) {
    if (auto* shown = component.Get()) shown->SetData(std::move(value));
}

// Two nulls are equal and a null never equals a stint, so Equals runs only when both exist. The
// same pointer counts as equal at once, so changed values have to arrive in a new object.
bool Same(const std::shared_ptr<Timing::TyreHistoryStintVO>& a, const std::shared_ptr<Timing::TyreHistoryStintVO>& b) {
    if (!a || !b) return !a && !b;
    return a == b || a->Equals(*b);
}

} // namespace

// The badge, the laps on it and the best lap, left to right.
void StintCell::Build() {
    Built cell = Built(gameObject()).Row(2, {.left = 2, .right = 4});
    Built badge = cell.Cell("Compound", cell.theme().Size("icon.cell"));
    auto& compound = badge.Add<Display::TyreCompoundComponent>();
    // The badge is its border and icon: its flashable paints no background and no label over them.
    compound.WithOverlay = false;
    compound.Flashable = &Display::BuildFlashable(badge.object());
    compound.Flashable->Background = nullptr;
    compound.TyreCompoundStateAssets = Display::CatalogueLooks::Get<Display::TyreCompoundStateAssets>("looks-TyreCompoundStateAssets");
    // Each name is paired with the address of the compound's field, so one body creates both
    // images and stores each where the component looks for it.
    for (auto [name, image] : {std::pair{"Border", &compound.TyreBorder}, {"Icon", &compound.TyreImage}}) {
        auto& picture = badge.Child(name, Anchor::Fill).Add<engine::Image>();
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        *image = &picture;
    }
    // A page puts three stints across a phone: small texts, with no room lost to padding.
    Built lapsCell = cell.Cell("Laps", 18);
    auto& laps = lapsCell.Add<Display::StintTotalLapsComponent>();
    laps.TyreAssets = Display::CatalogueLooks::Get<Display::TyreAssets>("looks-TyreAssets");
    laps.Flashable = &Display::BuildFlashable(lapsCell.object(), "footnote", engine::TextAnchor::MiddleLeft, false, 1);
    // Takes the width left over by the badge and the laps, which have set sizes.
    Built bestCell = cell.Cell("Best").Flexible();
    auto& best = bestCell.Add<Display::BestLapTimeComponent>();
    best.TimeAssets = Display::CatalogueLooks::Get<Display::TimeAssets>("looks-TimeAssets");
    best.Flashable = &Display::BuildFlashable(bestCell.object(), "footnote", engine::TextAnchor::MiddleRight, false, 1);
}

void StintCell::Awake() {
    // The badge stands for the whole set: if one is present, even inactive, nothing is built.
    if (!gameObject().GetComponentInChildren<Display::TyreCompoundComponent>(true)) Build();
    laps_ = gameObject().GetComponentInChildren<Display::StintTotalLapsComponent>(true);
    compound_ = gameObject().GetComponentInChildren<Display::TyreCompoundComponent>(true);
    bestLap_ = gameObject().GetComponentInChildren<Display::BestLapTimeComponent>(true);
    UIComponent::Awake();
    // Comes last because SetData feeds the references found above. A cell at sibling index 2 asks
    // for stint 2; without a renderer above, it stays empty until SetData is called.
    if (auto* renderer = gameObject().GetComponentInParent<TyreHistoryItemRenderer>())
        SetData(renderer->GetStintDataForCell(gameObject().GetSiblingIndex()));
}

void StintCell::SetData(std::shared_ptr<Timing::TyreHistoryStintVO> data) {
    if (Same(data, data_)) return;
    data_ = std::move(data);
    Feed(laps_, data_ ? data_->StintTotalLaps() : nullptr);
    Feed(compound_, data_ ? data_->TyreCompound() : nullptr);
    Feed(bestLap_, data_ ? data_->StintBestTime() : nullptr);
}

} // namespace Korvane
