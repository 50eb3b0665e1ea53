/*
 * Builds a team's panel and fills it from a driver row. Build makes the parts and the car's two
 * slide effects; SetData stores a row and invalidates; CommitProperties then finds the team
 * through GetAsset and writes sprites, stripe colour and slide state. A change of the service's
 * team assets invalidates as well, so pictures that arrive after the row are taken up by a later
 * commit.
 */
#include "display/panels/OffsetTeamInfoComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "ui/builder/Built.h"
#include "ui/effects/MoveIn.h"
#include "ui/effects/MoveOut.h"
#include "ui/effects/arrows/AnimateCar.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Quillory::Sprigo::UI::Effects::ArrowEffects::AnimateCar;

void OffsetTeamInfoComponent::Build() {
    Built panel(gameObject());
    panel.Row(8, {.right = 8});
    Built stripe = panel.Cell("Stripe", "column.teamBar");
    stripe.Background("line");
    TeamColorStripe = &stripe.Get<engine::Image>();
    // Keeps the picture's proportions inside a fixed width and lets pointer input pass through it.
    const auto picture = [&](std::string name, float width) {
        Built cell = panel.Cell(std::move(name), width);
        auto& image = cell.Add<engine::Image>();
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        return &image;
    };
    TeamLogo = picture("Logo", 40);
    // The car slides sideways out of its cell (which clips it) while drivers are compared.
    Built cell = panel.Cell("Car", 0).Flexible();
    cell.Add<engine::RectMask2D>();
    // Centred, so that the car's local and anchored positions agree: the slide out moves the one, the
    // slide in the other.
    cell.Get<engine::RectTransform>().SetPivot({0.5f, 0.5f});
    Built car = cell.Child("Picture", Anchor::Fill);
    auto& image = car.Add<engine::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    CarImage = &image;
    auto& in = car.Add<Quillory::Sprigo::UI::Effects::MoveIn>();
    // Waits to be played instead of sliding in as soon as it is built. It starts at the offset
    // where the slide out ends, 1200 to the side, so the two movements meet.
    in.PlayImmadiately = false;
    in.StartPosition = {CarSlide, 0, 0};
    auto& out = car.Add<Quillory::Sprigo::UI::Effects::MoveOut>();
    out.EndPosition = {CarSlide, 0, 0};
    car.Add<AnimateCar>();
    Invalidate();
}

void OffsetTeamInfoComponent::SetData(std::shared_ptr<Timing::DriverDataVO> value) {
    data_ = std::move(value);
    Invalidate();
}

void OffsetTeamInfoComponent::AddListeners() {
    UIComponent::AddListeners();
    if (TeamAssetService)
        TeamAssetService->AddSeasonTeamAssetsChanged(this, &OffsetTeamInfoComponent::HandleSeasonTeamAssetsChanged);
}

void OffsetTeamInfoComponent::RemoveListeners() {
    if (TeamAssetService)
        TeamAssetService->RemoveSeasonTeamAssetsChanged(this, &OffsetTeamInfoComponent::HandleSeasonTeamAssetsChanged);
    UIComponent::RemoveListeners();
}

std::shared_ptr<TeamAsset> OffsetTeamInfoComponent::GetAsset(const Timing::DriverDataVO& row) const {
    const auto position = row.Position();
    // The team is known only by the name in the position cell, so without that cell there is
    // nothing to look up.
    if (!position) return nullptr;
    if (TeamAssetService)
        if (auto team = TeamAssetService->GetTeamAsset(position->TeamName())) return team;
    if (!SeasonTeamAsset) return nullptr;
    // Reached when there is no service or it returns no team; empty list entries are skipped.
    for (const auto& team : SeasonTeamAsset->Teams)
        if (team && team->TeamName == position->TeamName()) return team;
    return nullptr;
}

void OffsetTeamInfoComponent::CommitProperties() {
    UIComponent::CommitProperties();
    // Without a row the panel keeps what it last showed.
    if (!data_) return;
    const auto team = GetAsset(*data_);
    // Takes the team's sprite, else the fallback, and makes the image fully transparent when both
    // are missing.
    const auto show = [](engine::Image* image, std::shared_ptr<engine::Sprite> sprite, const std::shared_ptr<engine::Sprite>& fallback) {
        if (!image) return;
        image->SetSprite(sprite ? std::move(sprite) : fallback);
        image->SetColor({1, 1, 1, image->sprite() ? 1.f : 0.f});
    };
    if (TeamAssetService) {
        show(CarImage.Get(), TeamAssetService::GetCarSprite(team.get()), DefaultCar);
        // Two selected drivers give true, one or none gives false, and a missing model counts as
        // false.
        if (auto* slide = CarImage ? CarImage->gameObject().GetComponent<AnimateCar>() : nullptr)
            slide->SetAnimateOut(DriverDataModel && DriverDataModel->SelectedDrivers().size() > 1);
        if (team) show(TeamLogo.Get(), TeamAssetService::GetTeamSprite(team.get()), DefaultLogo);
    }
    // Outside the service test, so the stripe is coloured even when no pictures can be looked up.
    if (auto* stripe = TeamColorStripe.Get(); stripe && data_->Position()) stripe->SetColor(data_->Position()->TeamColor());
}

// ---- its renderer

void TeamOffsetItemRenderer::CollectComponents() {
    DriverDataItemRenderer::CollectComponents();
    OffsetTeamInfoComponent = gameObject().GetComponentInChildren<Display::OffsetTeamInfoComponent>(true);
}

void TeamOffsetItemRenderer::AddListeners(Timing::DriverDataVO* row) {
    DriverDataItemRenderer::AddListeners(row);
    // The handler passes the same row again; this still refreshes the panel because SetData
    // invalidates on every call.
    if (row) rowBindings_.Bind(row->_intervalDiff, this, &TeamOffsetItemRenderer::HandleIntervalDiffChanged);
}

void TeamOffsetItemRenderer::PopulateOffsetTeamInfoComponent(const std::shared_ptr<Timing::DriverDataVO>& row) {
    if (auto* panel = OffsetTeamInfoComponent.Get()) panel->SetData(row);
}

void TeamOffsetItemRenderer::PopulateUI() {
    DriverDataItemRenderer::PopulateUI();
    if (auto row = Row()) PopulateOffsetTeamInfoComponent(row);
}

} // namespace Korvane::Display
