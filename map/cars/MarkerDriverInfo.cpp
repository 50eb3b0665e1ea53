/*
 * Shows a driver's name, team colour and lap deficit on a label that scales, turns and changes its
 * look. The data setters store a changed value and invalidate; CommitProperties then writes text,
 * panel layout and colours in one pass. Camera rotation skips that path and turns the object at
 * once through SetTLArotation, while a drawer message first changes the sizes and then
 * invalidates. Scale goes to BaseNode when there is one, but rotation goes to this object.
 */
#include "map/cars/MarkerDriverInfo.h"

#include "engine/world/Transform.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

// Callers need a std::string here: a bare string literal converts to bool first and would pick the
// selection overload.
void MarkerDriverInfo::SetData(const std::string& name) {
    if (DriverName == name) return;
    DriverName = name;
    Invalidate();
}

void MarkerDriverInfo::SetData(engine::Color32 color) {
    if (TeamColor == color) return;
    TeamColor = color;
    Invalidate();
}

void MarkerDriverInfo::SetData(bool selected) {
    if (IsSelected == selected) return;
    IsSelected = selected;
    Invalidate();
}

void MarkerDriverInfo::SetLappedText(const std::string& text) {
    if (LappedText == text) return;
    LappedText = text;
    Invalidate();
}

void MarkerDriverInfo::CollectComponents() {
    Marker::CollectComponents();
    if (!infoPanel) infoPanel = engine::Ref<TLAInfoPanelComponent>(gameObject().GetComponentInChildren<TLAInfoPanelComponent>());
    if (!LappedInfoComponent)
        LappedInfoComponent = engine::Ref<Korvane::LappedInfoComponent>(gameObject().GetComponentInChildren<Korvane::LappedInfoComponent>());
}

void MarkerDriverInfo::Begin() {
    Marker::Begin();
    engine::Vector3 angles = engine::Transform::Of(gameObject()).localEulerAngles();
    // Brings each angle into the range from 0 up to 360: -90 is still -90 after the inner fmod,
    // becomes 270 with the added turn and stays 270; 450 ends as 90.
    for (float* a : {&angles.x, &angles.y, &angles.z}) *a = std::fmod(std::fmod(*a, 360.0f) + 360.0f, 360.0f);
    // Read before Turn overwrites the object's angles. Turn adds to this rest pose and not to the
    // current one, so repeated turns do not add up.
    TlaDefaultRotation = angles;
    Turn(MapViewModel ? MapViewModel->Rotation() : 0.0f);
}

void MarkerDriverInfo::SetTLArotation(engine::Vector3 degrees) {
    if (degrees.x == TlaRotation.x && degrees.y == TlaRotation.y && degrees.z == TlaRotation.z) return;
    TlaRotation = degrees;
    Turn(degrees.y);
}

void MarkerDriverInfo::Turn(float y) {
    engine::Transform::Of(gameObject())
        .SetLocalEulerAngles({TlaDefaultRotation.x, TlaDefaultRotation.y + y, TlaDefaultRotation.z});
}

void MarkerDriverInfo::UpdateUI() { SetValue(IsOn ? ValueOn : ValueOff); }

void MarkerDriverInfo::ApplyScale(float value) {
    engine::GameObject* node = BaseNode.Get();
    engine::Transform::Of(node ? *node : gameObject()).SetLocalScale(engine::Vector3(value, value, value));
}

// The first entry for the state wins; with no entry the callers get null and leave the present
// look or sizes.
const TLAAsset* MarkerDriverInfo::Look(bool selected) const {
    for (const TLAAsset& look : TLAAssets)
        if (look.selected == selected) return &look;
    return nullptr;
}

// Selection outranks battling. The lapped variation shifts x and y alike: a base of (10, 5) with a
// variation of 2 gives (12, 7), with z unchanged.
engine::Vector3 MarkerDriverInfo::TLAPosition(bool lapped) const {
    const engine::Vector3 base =
        IsSelected ? TLASelectedPosition : (IsBattling ? TLAUnSelectedPosition : TLADefaultPosition);
    if (!lapped) return base;
    return {base.x + TLAPositionVariation, base.y + TLAPositionVariation, base.z};
}

// Lapped outranks selected: with the defaults, a selected car that is lapped gets 150, not 100.
float MarkerDriverInfo::PanelWidth(bool lapped) const {
    return lapped ? lappedPanelWidth : (IsSelected ? selectedPanelWidth : defaultPanelWidth);
}

bool MarkerDriverInfo::Approximately(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    // The limit is on the squared distance: a difference of 0.05 in each channel sums to 0.0075
    // and matches, while 0.06 sums to 0.0108 and does not.
    return dr * dr + dg * dg + db * db < 0.01f;
}

void MarkerDriverInfo::CommitProperties() {
    Marker::CommitProperties();
    if (auto* label = TxtDriverLabel.Get()) {
        label->SetText(DriverName);
        label->SetFontStyle(!IsSelected && IsBattling ? engine::FontStyle::Normal : engine::FontStyle::Bold);
    }
    std::string lapped = LappedText;
    // Spaces go only from the shown copy; isLapped below tests the stored text.
    std::erase(lapped, ' ');
    if (auto* label = LappedLable.Get()) label->SetText(lapped);
    const bool isLapped = !LappedText.empty();
    if (infoPanel && LappedInfoComponent) {
        LappedInfoComponent->gameObject().SetActive(isLapped);
        infoPanel->SetWidth(PanelWidth(isLapped));
        const engine::Vector3 position = TLAPosition(isLapped);
        infoPanel->SetX(position.x);
        infoPanel->SetY(position.y);
    }
    const engine::Color team = engine::Color(TeamColor);
    if (auto* bar = TeamColorImage.Get()) bar->SetColor(team);
    if (const TLAAsset* look = Look(IsSelected)) {
        if (auto* background = Background.Get()) {
            if (!look->Background.empty()) background->SetSprite(look->Background.Resolve());
            background->SetColor(look->BackgroundColor.Resolve());
        }
        const engine::Color32 text = engine::Color32(look->DriverLabelColor.Resolve());
        if (auto* label = TxtDriverLabel.Get()) label->SetColor(text);
        if (auto* label = LappedLable.Get()) label->SetColor(text);
        if (auto* bar = TeamColorImage.Get()) bar->SetEnabled(look->TeamColorBarVisible);
        if (auto* line = TeamColorKeyLine.Get()) line->SetEnabled(look->TeamColorBarVisible);
    }
    // Has to follow the look above, which may just have recoloured the background compared here. A
    // team colour that would nearly vanish against it is replaced by KeyLineDefaultColor.
    if (auto* line = TeamColorKeyLine.Get(); line && Background) {
        line->SetColor(Approximately(team, Background->color()) ? KeyLineDefaultColor : team);
    }
}

void MarkerDriverInfo::UpdateSize(bool selected, DrawerState state) {
    const TLAAsset* look = Look(selected);
    if (!look) return;
    for (const TLADrawerStateConfig& config : look->DrawerStateValues) {
        if (config.State != state) continue;
        ValueOn = config.ValueOn;
        ValueOff = config.ValueOff;
        if (auto* label = TxtDriverLabel.Get()) label->SetFontSize(static_cast<float>(config.FontSize));
        return;
    }
}

void MarkerDriverInfo::HandleCameraRotationMessage(const CameraRotationMessage& message) {
    SetTLArotation(message.CameraRotationInput().eulerAngles());
}

// The cast goes by number, so both enums must give their states the same values.
void MarkerDriverInfo::HandleDrawerStateChangedMessage(const DrawerStateChangedMessage& message) {
    // The page's drawer and the label's looks name the same two states.
    UpdateSize(IsSelected, static_cast<DrawerState>(static_cast<int>(message.State)));
    // UpdateSize only stores ValueOn and ValueOff; the label heads for them when UpdateUI next
    // runs.
    Invalidate();
}

} // namespace Korvane
