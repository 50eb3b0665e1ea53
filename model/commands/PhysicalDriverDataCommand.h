// On every clock tick: each row's telemetry and map position at the playback time, updated in place,
// and the rows of the safety cars while the race is under the safety car. Answers nothing.
#pragma once

#include "map/MapModel.h"
#include "model/RaceStateModel.h"
#include "model/commands/DriverDataCommand.h"
#include "shell/common/ApplicationConfigModel.h"

namespace Korvane::Timing {

class PhysicalDriverDataCommand : public DriverDataCommand {
    VELLOCH_CONFIGURE(DriverDataCommand, VELLOCH_OPTIONAL(ApplicationConfigModel, MapModel, RaceStateModel))

public:
    static constexpr int32_t OffMapCoordinate = 2147483647;

    std::shared_ptr<Korvane::ApplicationConfigModel> ApplicationConfigModel;
    std::shared_ptr<Korvane::MapModel> MapModel;
    std::shared_ptr<Korvane::RaceStateModel> RaceStateModel;

protected:
    void Process(const std::shared_ptr<DriverDataCommandRequest>& request) override;
    void UpdateDriver(DriverDataVO& driverData) override;
    bool AnswersWithRows() const override { return false; }

    void UpdateTelemetry(DriverDataVO& driverData, const StreamFeeds::CarData::Car& dto,
                         const StreamFeeds::DriverLine& timing);
    void UpdateDriver(DriverDataVO& driverData, const StreamFeeds::PositionEntry& dto,
                      const StreamFeeds::DriverLine* driverLine);
    PositionZVOPtr UpdatePositionZVO(const PositionZVOPtr& positionZ, const StreamFeeds::PositionEntry* dto,
                                     const StreamFeeds::DriverLine* driverLine) const;
    TelemetryVOPtr UpdateTelemetryVO(const TelemetryVOPtr& telemetry, const StreamFeeds::CarData::Car* car,
                                     const StreamFeeds::DriverLine* line) const;

private:
    engine::DateTime PlaybackTime() const;
    // Off the map while the line says the car is not on track; else from the samples.
    std::optional<StreamFeeds::PositionEntry> PositionOf(std::string_view racingNumber,
                                                         const StreamFeeds::DriverLine* line) const;
    std::optional<StreamFeeds::PositionEntry> SampledPosition(std::string_view racingNumber) const;
    void UpdateSafetyCar();
    RowListPtr UpdatePositions();
    DriverDataVO& SafetyCarRow(RowList& rows, const std::string& racingNumber) const;
};

} // namespace Korvane::Timing
