// One car on the map: a tinted mark with two rings and the driver label, floating above its projected
// position (the leader highest, a selected car higher still) and easing toward it every frame. Selection
// and battling (some driver selected) come from the group and size the rings and the label; a gap text
// that ends in "L" is the lap deficit the label shows. Hidden without a usable position, or off the
// track while stopped cars are hidden; a hidden marker keeps its place and stays active.
#pragma once

#include "display/rows/DriverDataItemRenderer.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/world/Renderer.h"
#include "framework/Framework.h"
#include "map/cars/Marker.h"
#include "map/cars/MarkerDriverInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

class MapComponent;

class CarItemRenderer : public Display::DriverDataItemRenderer {
    VELLOCH_CONFIGURE(Display::DriverDataItemRenderer)

public:
    static constexpr float DRIVER_START_ELEVATION = 500;
    static constexpr float DRIVER_ELEVATION_STEP = 25;
    static constexpr float DRIVER_SELECTED_ELEVATION = 250;

    engine::Ref<MapComponent> mapComponent;
    // Tinted with the team colour (the label's own parts excluded).
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<Korvane::MarkerOuter> MarkerOuter;
    engine::Ref<Korvane::MarkerInner> MarkerInner;
    engine::Ref<Korvane::MarkerDriverInfo> MarkerDriverInfo;
    bool LerpPosition = true;
    float PositionLerpSpeed = 0.1f;
    std::optional<engine::Vector3> positionPrevious;
    bool IsBattling = false;

    // Height above the track: 500 less 25 a place, 250 more when selected.
    static float Elevation(float order, bool selected);
    // The lap deficit a gap text shows ("1L"), or empty.
    static std::string LappedText(const std::string& gapText);
    bool IsZoom() const;
    bool IsMarkerVisible() const { return markerVisible_; }

    void HandleOnPositionZChanged(const Timing::PositionZVOPtr& cell) override;
    void PopulatePositionComponent(const Timing::PositionVOPtr& cell) override;
    void PopulatePositionZComponent(const Timing::PositionZVOPtr& cell) override;

protected:
    void CollectComponents() override;
    void HideFinished() override;
    void PopulateUI() override;
    void Update() override;
    using DriverDataItemRenderer::AddListeners;
    using DriverDataItemRenderer::RemoveListeners;
    void AddListeners(Timing::DriverDataVO* row) override;
    void RemoveListeners(Timing::DriverDataVO* row) override;

private:
    bool Visible(const Timing::DriverDataVO& row) const;
    void UpdateVisibility(const Timing::DriverDataVO& row);
    void UpdatePlacement(const Timing::DriverDataVO& row);
    void SetMarkerVisible(bool visible);
    void HandleOnPositionHolderChanged(const Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr&) {}
    void HandleOnGapHolderChanged(const Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr& cell);
    void HandleOnGapTextChanged(const std::string&) { Invalidate(); }
    void ListenToGap(const Timing::TimeVOPtr& cell);

    Timing::TimeVOPtr gapCell_;
    bool markerVisible_ = true;
};

class SafetyCarItemRenderer : public CarItemRenderer {
    VELLOCH_CONFIGURE(CarItemRenderer)
};

} // namespace Korvane
