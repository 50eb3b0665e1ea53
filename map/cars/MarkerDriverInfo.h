// A car's driver label: the three-letter abbreviation on a panel with the team colour bar and, for a
// car a lap or more down, the deficit. Its look follows selection (TLAAssets), its panel widens and
// moves for a selected or lapped car, its sizes follow the driver-tracker drawer, and it scales
// between ValueOn and ValueOff like the rings (without the battling variation).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextRenderer.h"
#include "map/cars/Marker.h"
#include "map/MapConfigs.h"
#include "map/MapMessages.h"
#include "pages/page/PageMessages.h"
#include "shell/resources/circuits/MapViewModel.h"
#include "map/cars/TLAInfoPanelComponent.h"

#include <string>
#include <vector>

namespace Korvane {

class MarkerDriverInfo : public Marker {
    VELLOCH_CONFIGURE(Marker, VELLOCH_OPTIONAL(MapViewModel),
                      VELLOCH_HANDLERS(HandleCameraRotationMessage, HandleDrawerStateChangedMessage))

public:
    using DrawerState = Quillory::Sprigo::UI::Component::Navigation::DrawerState;

    std::shared_ptr<Korvane::MapViewModel> MapViewModel;
    engine::Color KeyLineDefaultColor = engine::Color(0.6f, 0.63f, 0.67f, 1);
    engine::Ref<engine::SpriteRenderer> Background, TeamColorImage, TeamColorKeyLine;
    engine::Ref<engine::TextRenderer> TxtDriverLabel, LappedLable;
    engine::Vector3 TlaDefaultRotation;
    // Scaled by the animation; the label itself when none.
    engine::Ref<engine::GameObject> BaseNode;
    float defaultPanelWidth = 50, selectedPanelWidth = 100, lappedPanelWidth = 150;
    engine::Ref<TLAInfoPanelComponent> infoPanel;
    engine::Ref<Korvane::LappedInfoComponent> LappedInfoComponent;
    engine::Vector3 TLADefaultPosition, TLASelectedPosition, TLAUnSelectedPosition;
    float TLAPositionVariation = 0;
    std::vector<TLAAsset> TLAAssets;
    std::string DriverName;
    engine::Color32 TeamColor;
    bool IsSelected = false;
    std::string LappedText;
    engine::Vector3 TlaRotation;

    void SetData(const std::string& name);
    void SetData(engine::Color32 color);
    void SetData(bool selected);
    void SetIsSelected(bool selected) { SetData(selected); }
    void SetLappedText(const std::string& text);
    void SetTLArotation(engine::Vector3 degrees);
    // The panel's place for that state (first matching row of the table wins).
    engine::Vector3 TLAPosition(bool lapped) const;
    float PanelWidth(bool lapped) const;
    void UpdateSize(bool selected, DrawerState state);
    // Whether two colours are within 0.1 of each other in RGB (alpha ignored).
    static bool Approximately(engine::Color a, engine::Color b);

    void HandleCameraRotationMessage(const CameraRotationMessage& message);
    void HandleDrawerStateChangedMessage(const DrawerStateChangedMessage& message);

protected:
    void CollectComponents() override;
    void CommitProperties() override;
    void Begin() override;
    void UpdateUI() override;
    void ApplyScale(float value) override;

private:
    const TLAAsset* Look(bool selected) const;
    void Turn(float y);
};

} // namespace Korvane
