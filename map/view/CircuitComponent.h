// The controller inside a spawned circuit: its placement values (projection of feed positions, bound,
// own rotation, bound per orientation) and its parts, which it colours for the one selected driver
// (sectors, or mini-sectors when the driver's segment lists match the circuit's), for two compared
// teams (sectors in the faster team's colour), and for the speed trap and corner labels.
#pragma once

#include "engine/core/Vector.h"
#include "map/MapConfigs.h"
#include "map/MapEnums.h"
#include "map/view/CircuitParts.h"
#include "model/Forward.h"

#include <memory>
#include <vector>

namespace Korvane::Timing {
class DriverDataVO;
class TeamPerformanceSectorVO;
} // namespace Korvane::Timing

namespace Korvane {

class CircuitComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent)

public:
    // Editor values.
    engine::Vector3 Offset{};
    float Scale = 1;
    float BoundsRadius = 0;
    engine::Vector3 BoundsOffset{};
    std::vector<MapZoomConfig> ZoomConfigs;
    float circuitRotationInY = 0;

    float CircuitRotationInY() const { return circuitRotationInY; }
    engine::Transform* StartPoint() const;

    SpeedTrapState GetSpeedTrapState() const { return speedTrapState; }
    void SetSpeedTrapState(SpeedTrapState state);
    bool ShowCornerLabels() const { return showCornerLabels; }
    void SetShowCornerLabels(bool value);
    const std::shared_ptr<Timing::DriverDataVO>& SelectedDriver() const { return selectedDriver; }
    CircuitComponent& SetSelectedDriver(std::shared_ptr<Timing::DriverDataVO> driver, bool forceSet = false);
    const std::shared_ptr<Timing::TeamPerformanceSectorVO>& SelectedTeams() const { return selectedTeams; }
    CircuitComponent& SetSelectedTeams(std::shared_ptr<Timing::TeamPerformanceSectorVO> teams);

    const std::vector<engine::Ref<Sector>>& Sectors() const { return sectors; }
    const std::vector<engine::Ref<Segment>>& Segments() const { return segments; }
    const std::vector<engine::Ref<SpeedTrap>>& SpeedTraps() const { return speedTraps; }
    const std::vector<engine::Ref<CornerLabel>>& CornerLabels() const { return cornerLabels; }

    bool ValidateSegments(const Timing::DriverDataVO& driver) const;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    void UpdateUI(const std::shared_ptr<Timing::DriverDataVO>& driver);
    void UpdateUI(const std::shared_ptr<Timing::TeamPerformanceSectorVO>& teams);
    int ValidSegmentsInSector(Timing::SectorType type) const;
    void SetSegmentData(const Timing::DriverDataVO& driver);
    void SetSectorSegment(Timing::SectorType type, const MapValuePtr& cell);
    void SetSectorData(const Timing::DriverDataVO& driver);
    void HideDriverSectorPerformance();
    void HideDriverSegmentPerformance(bool hideSegments);
    void ShowTeams();

    std::vector<engine::Ref<Sector>> sectors;
    std::vector<engine::Ref<Segment>> segments;
    std::vector<engine::Ref<SpeedTrap>> speedTraps;
    std::vector<engine::Ref<CornerLabel>> cornerLabels;
    engine::Ref<Korvane::StartPoint> startPoint;
    SpeedTrapState speedTrapState = SpeedTrapState::Unknown;
    bool showCornerLabels = false;
    std::shared_ptr<Timing::DriverDataVO> selectedDriver;
    std::shared_ptr<Timing::TeamPerformanceSectorVO> selectedTeams;
};

} // namespace Korvane
