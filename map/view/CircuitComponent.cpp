/*
 * Colours the parts found under a circuit from one driver or one pair of teams. The setters
 * compare pointers, store the new object and call the UpdateUI overload for its type, which clears
 * the display it replaces before filling its own. Sectors and segments are two views of the same
 * lap, so a driver fills one kind and empties the other. Speed trap state and corner labels take a
 * different route: their setters only store and invalidate, and CommitProperties hands the values
 * to the parts.
 */
#include "map/view/CircuitComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "model/PerformerVO.h"
#include "model/cells/TimeVO.h"
#include "model/rows/DriverDataVO.h"

#include <array>
#include <exception>

namespace Korvane {

namespace {

constexpr std::array<Timing::SectorType, 3> SectorTypes = {Timing::SectorType::Sector1, Timing::SectorType::Sector2,
                                                          Timing::SectorType::Sector3};

template <class T> std::vector<engine::Ref<T>> Find(engine::GameObject& object) {
    std::vector<engine::Ref<T>> found;
    for (auto* part : object.GetComponentsInChildren<T>(true)) found.emplace_back(part);
    return found;
}

MapValuePtr SectorCell(const Timing::DriverDataVO& driver, Timing::SectorType type) {
    switch (type) {
    case Timing::SectorType::Sector1: return driver.SectorTime1();
    case Timing::SectorType::Sector2: return driver.SectorTime2();
    // Whatever is not sector 1 or 2 reads the third cell.
    default: return driver.SectorTime3();
    }
}

std::shared_ptr<Timing::SectorPerformerTeamVO> TeamSector(const Timing::TeamPerformanceSectorVO& teams,
                                                          Timing::SectorType type) {
    // The enum's own number is the lookup key, so renumbering SectorType would change which team
    // sector is returned.
    return teams.SectorPerformTeam(static_cast<int>(type));
}

} // namespace

void CircuitComponent::CollectComponents() {
    UIComponent::CollectComponents();
    segments = Find<Segment>(gameObject());
    sectors = Find<Sector>(gameObject());
    cornerLabels = Find<CornerLabel>(gameObject());
    speedTraps = Find<SpeedTrap>(gameObject());
    startPoint = engine::Ref<Korvane::StartPoint>(gameObject().GetComponentInChildren<Korvane::StartPoint>(true));
}

void CircuitComponent::AddListeners() {
    UIComponent::AddListeners();
    if (selectedTeams) {
        Bind(selectedTeams->OnTeamChanged, this, &CircuitComponent::Invalidate);
        Bind(selectedTeams->OnTeam2Changed, this, &CircuitComponent::Invalidate);
    }
}

engine::Transform* CircuitComponent::StartPoint() const {
    auto* point = startPoint.Get();
    return point ? point->Transform() : nullptr;
}

void CircuitComponent::SetSpeedTrapState(SpeedTrapState state) {
    speedTrapState = state;
    Invalidate();
}

void CircuitComponent::SetShowCornerLabels(bool value) {
    if (value == showCornerLabels) return;
    showCornerLabels = value;
    Invalidate();
}

CircuitComponent& CircuitComponent::SetSelectedDriver(std::shared_ptr<Timing::DriverDataVO> driver, bool forceSet) {
    // The test is on the pointer, not the content; forceSet repaints when the same driver object
    // is passed again.
    if (driver == selectedDriver && !forceSet) return *this;
    selectedDriver = std::move(driver);
    UpdateUI(selectedDriver);
    return *this;
}

CircuitComponent& CircuitComponent::SetSelectedTeams(std::shared_ptr<Timing::TeamPerformanceSectorVO> teams) {
    if (teams == selectedTeams) return *this;
    selectedTeams = std::move(teams);
    // AddListeners reads selectedTeams, so the new pointer has to be stored first.
    AddListeners();
    UpdateUI(selectedTeams);
    return *this;
}

void CircuitComponent::CommitProperties() {
    for (const auto& trap : speedTraps)
        if (auto* part = trap.Get()) part->SetState(speedTrapState);
    for (const auto& label : cornerLabels)
        if (auto* part = label.Get()) part->gameObject().SetActive(showCornerLabels);
    UIComponent::CommitProperties();
}

int CircuitComponent::ValidSegmentsInSector(Timing::SectorType type) const {
    int count = 0;
    for (const auto& segment : segments)
        if (segment && segment->SectorType == type) ++count;
    return count;
}

// Decides whether the driver can be shown by segment: all three sectors must list exactly as many
// segments as the circuit has parts. With parts 8, 7 and 9, lists of 8, 7 and 8 fail on the third
// sector and the driver is shown by whole sectors. Only the counts are compared, not the segment
// numbers.
bool CircuitComponent::ValidateSegments(const Timing::DriverDataVO& driver) const {
    if (segments.empty()) return false;
    for (auto type : SectorTypes) {
        auto cell = std::dynamic_pointer_cast<Timing::SectorTimeVO>(SectorCell(driver, type));
        if (!cell || !cell->SegmentVOs()) return false;
        if (static_cast<int>(cell->SegmentVOs()->size()) != ValidSegmentsInSector(type)) return false;
    }
    return true;
}

// Picks one of three displays. Matching lists fill the segments, which SetSectorSegment switches
// back on; other drivers get sectors, with the segments switched off; no driver empties both and
// leaves the segments' active state as it was.
void CircuitComponent::UpdateUI(const std::shared_ptr<Timing::DriverDataVO>& driver) {
    if (driver && ValidateSegments(*driver)) {
        HideDriverSectorPerformance();
        SetSegmentData(*driver);
    } else if (driver) {
        HideDriverSegmentPerformance(true);
        HideDriverSectorPerformance();
        SetSectorData(*driver);
    } else {
        HideDriverSectorPerformance();
        HideDriverSegmentPerformance(false);
    }
}

void CircuitComponent::SetSegmentData(const Timing::DriverDataVO& driver) {
    if (segments.empty()) return;
    try {
        for (auto type : SectorTypes) SetSectorSegment(type, SectorCell(driver, type));
    } catch (const std::exception& error) {
        // A failure ends the loop and is logged, and parts filled before it keep their new data.
        engine::Log::Error("[{0}] Populating segments {1}", ToString(), error.what());
    }
}

void CircuitComponent::SetSectorSegment(Timing::SectorType type, const MapValuePtr& value) {
    auto cell = std::dynamic_pointer_cast<Timing::SectorTimeVO>(value);
    if (!cell || !cell->SegmentVOs()) return;
    int number = 0;
    for (const auto& holder : *cell->SegmentVOs()) {
        for (const auto& ref : segments) {
            auto* segment = ref.Get();
            // A part matches by sector and by its zero-based place in that sector's list, so the
            // third entry goes to SegmentNumber 2.
            if (!segment || segment->SectorType != type || segment->SegmentNumber != number) continue;
            // An earlier sector or team display may have switched this part off.
            segment->gameObject().SetActive(true);
            // A null entry clears its part but still uses up its number, so later entries stay
            // aligned.
            segment->SetData(holder ? holder->Value() : nullptr);
            break;
        }
        ++number;
    }
}

void CircuitComponent::SetSectorData(const Timing::DriverDataVO& driver) {
    if (sectors.empty()) return;
    try {
        for (const auto& ref : sectors)
            if (auto* sector = ref.Get())
                sector->SetData(std::dynamic_pointer_cast<Timing::SectorTimeVO>(SectorCell(driver, sector->SectorType)));
    } catch (const std::exception& error) {
        engine::Log::Error("[{0}] Populating sectors {1}", ToString(), error.what());
    }
}

void CircuitComponent::UpdateUI(const std::shared_ptr<Timing::TeamPerformanceSectorVO>& teams) {
    // Null teams leave the parts as they are; nothing is cleared here.
    if (!teams || sectors.empty()) return;
    try {
        HideDriverSegmentPerformance(true);
        HideDriverSectorPerformance();
        for (const auto& ref : sectors)
            if (auto* sector = ref.Get()) sector->SetData(TeamSector(*teams, sector->SectorType));
    } catch (const std::exception& error) {
        engine::Log::Error("[{0}] Populating team performance by sector {1}", ToString(), error.what());
    }
}

void CircuitComponent::HideDriverSectorPerformance() {
    for (const auto& ref : sectors)
        if (auto* sector = ref.Get()) sector->SetData(nullptr);
}

void CircuitComponent::HideDriverSegmentPerformance(bool hideSegments) {
    for (const auto& ref : segments) {
        auto* segment = ref.Get();
        if (!segment) continue;
        if (hideSegments) segment->gameObject().SetActive(false);
        // Data is cleared even on parts just switched off, so they hold no old segment when shown
        // again.
        segment->SetData(nullptr);
    }
}

} // namespace Korvane
