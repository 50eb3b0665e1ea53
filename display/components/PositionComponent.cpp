/*
 * Paints a car's identifying cell from one position value. Changes in that value, the row's
 * selection or the season's team assets just invalidate the component, and CommitProperties
 * repaints it through UpdateUI. There a look is chosen by state and selection and handed to the
 * part painters, several of them virtual so that derived cells can change the number, icon or
 * driver label. The pit-aware cell adds a flag, set by the state event, and a timed routine whose
 * highlight is painted over the normal result.
 */
#include "display/components/PositionComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Korvane::Display {

using Timing::PositionState;

namespace {

bool InPitLane(PositionState state) {
    return state == PositionState::PitIn || state == PositionState::Pit;
}

// Rebuilt in the pit: in the pit lane without having come from the track.
bool StayingInPit(const Timing::PositionVO& data) {
    return InPitLane(data.GetPositionState()) && data.PreviousState() != PositionState::OnTrack;
}

} // namespace

// The row is looked up among the parents and may be missing, in which case the cell counts as not
// selected. The pointer is not owned.
void PositionComponent::CollectComponents() {
    UIComponent::CollectComponents();
    row_ = gameObject().GetComponentInParent<ISelectableRow>();
}

void PositionComponent::SetData(Timing::PositionVOPtr value) {
    // Must run before data_ is replaced, because the tokens belong to the old value's events and
    // Unlisten reaches them through data_.
    Unlisten();
    data_ = std::move(value);
    if (isActiveAndEnabled()) Listen();
    Invalidate();
}

void PositionComponent::AddListeners() {
    UIComponent::AddListeners();
    Listen();
    if (row_) selectionToken_ = row_->IsSelectedChanged().AddListener([this](bool) { Invalidate(); });
    if (TeamAssetService) TeamAssetService->AddSeasonTeamAssetsChanged(this, &PositionComponent::HandleSeasonTeamAssetsChanged);
}

void PositionComponent::RemoveListeners() {
    Unlisten();
    if (row_) row_->IsSelectedChanged().RemoveListener(selectionToken_);
    if (TeamAssetService) TeamAssetService->RemoveSeasonTeamAssetsChanged(this, &PositionComponent::HandleSeasonTeamAssetsChanged);
    UIComponent::RemoveListeners();
}

void PositionComponent::OnDestroy() {
    SetData(nullptr);
    // From here on IsRowSelected answers false instead of reaching into the row.
    row_ = nullptr;
    UIComponent::OnDestroy();
}

void PositionComponent::Listen() {
    // Both SetData and AddListeners call this; the flag keeps a second call from subscribing twice
    // and overwriting the tokens needed to unsubscribe.
    if (!data_ || listening_) return;
    stateToken_ = data_->OnPositionStateChanged.AddListener([this](PositionState s) { OnPositionStateChanged(s); });
    labelToken_ = data_->OnPositionLabelChanged.AddListener([this](int) { Invalidate(); });
    colourToken_ = data_->OnTeamColourChanged.AddListener([this](engine::Color32) { Invalidate(); });
    driverToken_ = data_->OnDriverLabelChanged.AddListener([this](const std::string&) { Invalidate(); });
    listening_ = true;
}

void PositionComponent::Unlisten() {
    if (!data_ || !listening_) return;
    data_->OnPositionStateChanged.RemoveListener(stateToken_);
    data_->OnPositionLabelChanged.RemoveListener(labelToken_);
    data_->OnTeamColourChanged.RemoveListener(colourToken_);
    data_->OnDriverLabelChanged.RemoveListener(driverToken_);
    listening_ = false;
}

void PositionComponent::OnPositionStateChanged(PositionState) {
    Invalidate();
}

void PositionComponent::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

// Both state and selection must match, so a state needs one look for selected rows and one for the
// others; a missing combination gives null, which UpdateUI reports as an error.
std::shared_ptr<PositionAsset> PositionComponent::GetCurrentState(PositionState state, bool isSelected) const {
    if (!PositionAssets) return nullptr;
    return PositionAssets->Find(
        [&](const PositionAsset& look) { return look.PositionState == state && look.IsSelected == isSelected; });
}

std::string PositionComponent::GetDriverNameOutput(const Timing::PositionVO& data) const {
    if (!displayFullDriverName) return data.DriverLabel();
    std::string name = data.DriverFullName();
    // The unsigned char parameter matters: toupper is undefined for negative values, which plain
    // char can yield for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

// Failures end in the log, not in the caller. Without data only the position icon is hidden, and
// without a look nothing is painted, so the other parts keep their former content. If a painter
// throws, the parts after it stay unpainted.
void PositionComponent::UpdateUI(const Timing::PositionVO* data) {
    try {
        const auto look = data ? GetCurrentState(data->GetPositionState(), IsRowSelected()) : nullptr;
        if (!data) {
            ShowComponent(PositionIcon.Get(), false);
            throw std::runtime_error("no data");
        }
        if (!look)
            throw std::runtime_error(engine::Format("no look for {0}", static_cast<int>(data->GetPositionState())));
        UpdatePositionIcon(PositionIcon.Get(), *data, look.get());
        UpdatePositionLabel(PositionLabel.Get(), *data, look.get());
        UpdateTeamIcon(TeamIcon.Get(), engine::Color(data->TeamColor()), look.get());
        if (auto* text = teamNameText.Get()) text->SetText(data->TeamName());
        UpdateHighlightIcon(HighlightIcon.Get(), look.get());
        UpdateDriverLabel(DriverLabel.Get(), GetDriverNameOutput(*data), look.get());
        UpdateHeadShot(HeadShot.Get(), *data);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] UpdateUI({1}) Error={2}", gameObject().name(),
                           data ? data->DriverLabel() : std::string("null"), e.what());
    }
}

void PositionComponent::UpdatePositionIcon(engine::Image* icon, const Timing::PositionVO&, const PositionAsset* look) {
    if (!look || !look->UseIcon) return ShowComponent(icon, false);
    SetTextureToImage(icon, look->PositionTexture.Resolve(), look->PositionIconColour.Resolve());
    ShowComponent(icon, true);
}

void PositionComponent::UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data, const PositionAsset* look) {
    if (!label) return;
    // An icon look replaces the number, so the label is blanked and made transparent.
    if (!look || look->UseIcon) {
        label->SetText("");
        label->SetColor(engine::Color::clear());
        return;
    }
    label->SetText(std::to_string(data.PositionLabel()));
    label->SetColor(look->PositionColour.Resolve());
}

void PositionComponent::UpdateTeamIcon(engine::Image* icon, engine::Color colour, const PositionAsset*) {
    if (icon) icon->SetColor(colour);
}

// Only looks made for selected rows show the highlight, tinted with the look's text colour.
void PositionComponent::UpdateHighlightIcon(engine::Image* icon, const PositionAsset* look) {
    if (!look || !look->IsSelected) return ShowComponent(icon, false);
    SetTextureToImage(icon, look->HighlightTexture.Resolve(), look->TextColour.Resolve());
    ShowComponent(icon, true);
}

void PositionComponent::UpdateDriverLabel(engine::Text* label, const std::string& text, const PositionAsset*) {
    if (label) label->SetText(text);
}

void PositionComponent::UpdateHeadShot(engine::Image* image, const Timing::PositionVO& data) {
    // Without any source the picture stays as it is.
    if (!image || (!Headshots && !TeamAssetService)) return;
    // Each request takes the next number. If driver A is asked for with ticket 1 and B with ticket
    // 2, A's late answer finds 2 in the counter and is dropped. The lambda captures no this, only
    // a weak counter and a reference to the image, so it can outlive the cell.
    const int ticket = ++*headshotTicket_;
    std::weak_ptr<int> latest = headshotTicket_;
    engine::Ref<engine::Image> target(image);
    auto answer = [latest, ticket, target](const std::shared_ptr<engine::Sprite>& sprite) {
        auto current = latest.lock();
        auto* shown = target.Get();
        if (!current || *current != ticket || !shown) return; // a later request, or the cell is gone
        shown->SetSprite(sprite);
    };
    auto fallback = DefaultHeadshot;
    // A failed request shows the default headshot through the same ticket check, so a late failure
    // cannot replace a newer driver's picture.
    auto responder = SpriteResponder::InstanceOf(answer, [answer, fallback](const std::any&) { answer(fallback); });
    if (Headshots) Headshots(data, responder);
    else TeamAssetService->GetDriverSprite(data.TeamName(), data.RacingNumber(), data.DriverLabel(), data.HeadshotUrl(), responder);
}

void PositionComponent::SetTextureToImage(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite,
                                          engine::Color tint) {
    if (!image) return;
    image->SetColor(tint);
    image->SetSprite(sprite);
}

void PositionComponent::ShowComponent(engine::Component* part, bool show) {
    if (part) part->gameObject().SetActive(show);
}

// ---- in the pit

bool FlashablePositionComponent::InPit() const {
    return Data() && InPitLane(Data()->OnTrackPositionState());
}

void FlashablePositionComponent::OnPositionStateChanged(PositionState state) {
    // Only an entry from the track raises the flag: PitIn after OnTrack does, Pit after PitIn does
    // not. It stays raised until PitAnimation ends or SetWentToPit clears it.
    if (InPitLane(state) && Data() && Data()->PreviousState() == PositionState::OnTrack) wentToPit_ = true;
    Invalidate();
}

void FlashablePositionComponent::UpdatePositionIcon(engine::Image* icon, const Timing::PositionVO& data,
                                                    const PositionAsset* look) {
    // A car staying in the pit shows its number instead of the icon; UpdatePositionLabel applies
    // the same test, and the two must agree or both or neither would appear.
    if (look && look->UseIcon && StayingInPit(data)) return ShowComponent(icon, false);
    PositionComponent::UpdatePositionIcon(icon, data, look);
}

void FlashablePositionComponent::UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data,
                                                     const PositionAsset* look) {
    PositionComponent::UpdatePositionLabel(label, data, look);
    if (!label || !look) return;
    // The base call has already blanked the label for an icon look, and it stays blank unless the
    // car is staying in the pit, when the number is written back below.
    if (look->UseIcon && !StayingInPit(data)) return;
    label->SetText(std::to_string(data.PositionLabel()));
    label->SetColor(InPit() ? look->DisabledPositionColour.Resolve() : look->PositionColour.Resolve());
}

void FlashablePositionComponent::UpdateDriverLabel(engine::Text* label, const std::string& text, const PositionAsset* look) {
    PositionComponent::UpdateDriverLabel(label, text, look);
    if (label && look) label->SetColor(InPit() ? look->DisabledTextColor.Resolve() : look->TextColour.Resolve());
}

void FlashablePositionComponent::UpdateUI(const Timing::PositionVO* data) {
    // The normal painting comes first because the pit highlight overrides its icon, label and
    // colours.
    PositionComponent::UpdateUI(data);
    ShowComponent(TeamIconOverlay.Get(), InPit());
    // One run per pit entry: updates during the run repaint it instead of starting more.
    if (wentToPit_ && !animation_) animation_ = StartRoutine(PitAnimation());
    else if (wentToPit_ && animation_) PaintPitHighlight();
}

// Shows the icon whatever UseIcon says, and hides the number and the team overlay. Without a look
// the normal painting is left in place.
void FlashablePositionComponent::PaintPitHighlight() {
    const auto* data = Data().get();
    const auto look = data ? GetCurrentState(data->GetPositionState(), IsRowSelected()) : nullptr;
    if (!look) return;
    SetTextureToImage(PositionIcon.Get(), look->PositionTexture.Resolve(), look->PositionIconColour.Resolve());
    ShowComponent(PositionIcon.Get(), true);
    // On an unselected row the base painting has hidden the highlight, so there is nothing to
    // tint.
    if (IsRowSelected())
        SetTextureToImage(HighlightIcon.Get(), look->HighlightTexture.Resolve(), look->AnimationTextColor.Resolve());
    if (auto* label = PositionLabel.Get()) {
        label->SetText("");
        label->SetColor(engine::Color::clear());
    }
    if (auto* label = DriverLabel.Get()) label->SetColor(look->AnimationTextColor.Resolve());
    ShowComponent(TeamIconOverlay.Get(), false);
}

engine::Routine FlashablePositionComponent::PitAnimation() {
    PaintPitHighlight();
    co_await engine::WaitForSeconds(timeToKeepDriverHighlighted);
    // Flag and handle are cleared before Invalidate, so the repaint it asks for returns to the
    // normal look; a flag still raised would start another run.
    wentToPit_ = false;
    animation_ = {};
    Invalidate();
}

void GridPositionComponent::UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data,
                                                const PositionAsset* look) {
    FlashablePositionComponent::UpdatePositionLabel(label, data, look);
    // Runs after the pit-aware painting, which would otherwise leave "0" in the label; negative
    // numbers are blanked too.
    if (label && data.PositionLabel() <= 0) label->SetText("");
}

void InsightPositionComponent::UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data, const PositionAsset*) {
    if (label) label->SetText(std::to_string(data.PositionLabel()));
}

// ---- formatted

void FormattedPositionComponent::UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data,
                                                     const PositionAsset*) {
    // With the format "P{0}", position 3 becomes "P3"; an empty format gives "3". The look is
    // ignored, so the number is written even when an icon is shown.
    if (!label) return;
    label->SetText(PositionFormat.empty() ? std::to_string(data.PositionLabel())
                                          : engine::Format(PositionFormat, data.PositionLabel()));
}

} // namespace Korvane::Display
