/*
 * Brings the rows to the playback moment: the clock gives a time, the samples around it give
 * telemetry and a map position, and the cells are changed in place when their column is active.
 * The base command runs the row pass and calls back into UpdateDriver. Once that pass is over, the
 * safety cars are handled separately, in a list kept on the driver model that is emptied when the
 * race is no longer under the safety car.
 */
#include "model/commands/PhysicalDriverDataCommand.h"

#include "feed/topics/CarExtensions.h"
#include "model/commands/PhysicalSamples.h"
#include "shell/common/ColorTable.h"

namespace Korvane::Timing {

using namespace StreamFeeds;

void PhysicalDriverDataCommand::Process(const std::shared_ptr<DriverDataCommandRequest>& request) {
    // The base pass over the drivers comes first. The safety cars need the snapshot for their
    // lines and samples, so they are left alone without one.
    DriverDataCommand::Process(request);
    if (request && request->Keyframe) UpdateSafetyCar();
}

engine::DateTime PhysicalDriverDataCommand::PlaybackTime() const {
    if (!PlaybackModel) return {};
    try {
        // The clock counts seconds from the first delta: a first delta at 14:00:00 and a clock of
        // 90 give 14:01:30.
        return PlaybackModel->GetFirstDeltaTime().AddSeconds(PlaybackModel->GetCurrentTime());
    } catch (const std::out_of_range&) {
        return PlaybackModel->GetFirstDeltaTime(); // a clock beyond the calendar
    }
}

void PhysicalDriverDataCommand::UpdateDriver(DriverDataVO& driverData) {
    const std::string& number = driverData.RacingNumber();
    const DriverLine* line = GetTiming<DriverLine>(number);
    const OmbrixData2* keyframe = Keyframe();
    auto car = PhysicalSamples::CarAt(keyframe->CarDataEntries.get(), PlaybackTime(), number);
    // Telemetry needs both a timing line and a sample; if either is missing, the row keeps the
    // telemetry cell it has.
    if (line && car) UpdateTelemetry(driverData, *car, *line);
    if (auto entry = PositionOf(number, line)) UpdateDriver(driverData, *entry, line);
}

void PhysicalDriverDataCommand::UpdateTelemetry(DriverDataVO& driverData, const CarData::Car& dto,
                                                const DriverLine& timing) {
    driverData.SetTelemetry(UpdateTelemetryVO(driverData.Telemetry(), &dto, &timing));
}

TelemetryVOPtr PhysicalDriverDataCommand::UpdateTelemetryVO(const TelemetryVOPtr& telemetry,
                                                            const CarData::Car* car,
                                                            const DriverLine* line) const {
    auto cell = TelemetryVO::GetInstance(telemetry);
    if (!car || !line) return cell;
    // The telemetry column includes the DRS state, so the narrower branch serves a page that shows
    // DRS without the rest.
    if (IsActiveColumn(ColumnName::Telemetry)) {
        cell->SetBrake(CarExtensions::GetBrakeNormalised(car))
            .SetThrottle(CarExtensions::GetThrottleNormalised(car))
            .SetEngineSpeed(static_cast<float>(CarExtensions::GetEngineSpeed(car)))
            .SetGear(CarExtensions::GetGearName(car))
            .SetCarSpeed(static_cast<float>(CarExtensions::GetCarSpeed(car)))
            .SetDrsState(CarExtensions::GetDRSState(car));
    } else if (IsActiveColumn(ColumnName::Drs)) {
        cell->SetDrsState(CarExtensions::GetDRSState(car));
    }
    return cell;
}

void PhysicalDriverDataCommand::UpdateDriver(DriverDataVO& driverData, const PositionEntry& dto,
                                             const DriverLine* driverLine) {
    // With the column off the old position stays in the row, and no cell is built for it.
    if (!IsActiveColumn(ColumnName::PositionZ)) return;
    driverData.SetPositionZ(UpdatePositionZVO(driverData.PositionZ(), &dto, driverLine));
}

PositionZVOPtr PhysicalDriverDataCommand::UpdatePositionZVO(const PositionZVOPtr& positionZ,
                                                            const PositionEntry* dto,
                                                            const DriverLine* driverLine) const {
    if (!dto) return positionZ;
    auto cell = PositionZVO::GetInstance(positionZ);
    cell->SetStatus(PositionStatusUtil::GetStatus(*dto, driverLine)).SetPosition(dto->X, dto->Y);
    return cell;
}

std::optional<PositionEntry> PhysicalDriverDataCommand::PositionOf(std::string_view racingNumber,
                                                                   const DriverLine* line) const {
    // A car off track is given a coordinate far outside the map without looking at its samples, so
    // its last sampled point cannot keep it on screen.
    if (!PositionStatusUtil::IsOnTrack(line)) {
        PositionEntry off;
        off.Status = PositionEntry::StatusEnum::OffTrack;
        off.X = off.Y = OffMapCoordinate;
        return off;
    }
    return SampledPosition(racingNumber);
}

std::optional<PositionEntry> PhysicalDriverDataCommand::SampledPosition(std::string_view racingNumber) const {
    const OmbrixData2* keyframe = Keyframe();
    // A missing map model is passed on as a null map. The sampler then cannot check the two ends
    // and takes the later sample's entry without interpolating.
    return PhysicalSamples::PositionAt(keyframe ? keyframe->PositionBlocks.get() : nullptr, PlaybackTime(),
                                       racingNumber, MapModel ? MapModel->Map() : nullptr);
}

void PhysicalDriverDataCommand::UpdateSafetyCar() {
    if (DriverDataModel) DriverDataModel->SetSafetyDriverData(UpdatePositions());
}

RowListPtr PhysicalDriverDataCommand::UpdatePositions() {
    RowListPtr rows = DriverDataModel->SafetyDriverData();
    if (!rows) rows = std::make_shared<RowList>();
    // The list is emptied in place and stored again, so the same object serves the next safety car
    // period.
    if (!RaceStateModel || RaceStateModel->GetRaceState() != RaceState::SafetyCar) {
        rows->clear();
        return rows;
    }
    const auto& config = ApplicationConfigModel ? ApplicationConfigModel->Data() : nullptr;
    if (!config) return rows;
    for (const std::string& number : config->SafetyCarNos) {
        const DriverLine* line = GetTiming<DriverLine>(number);
        // A safety car has no timing line, so nothing tells it is off track but its samples.
        auto entry = line ? PositionOf(number, line) : SampledPosition(number);
        // A point at exactly 0, 0 counts as no position. A skipped car gets no new row, and a row
        // it already has keeps its last values.
        if (!entry || (entry->X == 0 && entry->Y == 0)) continue;
        if (entry->Status != PositionEntry::StatusEnum::OnTrack) continue;
        UpdateDriver(SafetyCarRow(*rows, number), *entry, line);
    }
    return rows;
}

// Finds the row by racing number or appends one. The reference stays valid when the list grows,
// because the row lives on the heap and is owned through its holder.
DriverDataVO& PhysicalDriverDataCommand::SafetyCarRow(RowList& rows, const std::string& racingNumber) const {
    for (const CellHolderPtr& holder : rows) {
        auto* row = holder ? dynamic_cast<DriverDataVO*>(holder->Value().get()) : nullptr;
        if (row && row->RacingNumber() == racingNumber) return *row;
    }
    auto row = SafetyDriverDataVO::InstanceOf();
    row->SetRacingNumber(racingNumber);
    auto position = PositionVO::InstanceOf();
    position->SetTeamColor(ColorTable::FlagYellow).SetRacingNumber(racingNumber);
    row->SetPosition(position);
    row->SetPositionZ(PositionZVO::GetInstance());
    // Below the lines of drivers, which start at 1, so an ascending order puts it first.
    row->SetOrder(-10);
    rows.push_back(CellHolder::InstanceOf(row));
    return *row;
}

} // namespace Korvane::Timing
