/*
 * Keeps the driver rows of the prediction in step with the feed, on the path from controller to
 * command to model. A row needs two sources in the snapshot, the prediction entry and the driver
 * list, both looked up by racing number. Execute stores the snapshot in _keyframe first, since the
 * refresh, the row building and the lookups read it from there. The refresh changes the model's
 * existing row objects and answers with a new sorted list, which the controller then sets on the
 * model.
 */
#include "playback/insights/ChampionStandingsDriverDataCommand.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "model/commands/DriverDataCommand.h"
#include "playback/insights/ChampionshipRowCells.h"

#include <algorithm>

namespace Korvane::Insights {

using namespace StreamFeeds;
using Commands::CommandResponsePtr;
using Timing::ColumnName;

void ChampionStandingsDriverDataCommand::Execute(
    const std::shared_ptr<ChampionStandingsDriverDataCommandRequest>& request) {
    _keyframe = request->Keyframe;
    const auto* standings = _keyframe ? _keyframe->ChampionshipStandings.get() : nullptr;
    if (!standings || standings->Drivers.empty()) return Failure();
    RowListPtr rows = request->Drivers;
    if (!rows || rows->empty()) {
        // Only a first build depends on the driver list as a whole; with rows at hand the refresh
        // goes on without it and logs an error for each row instead.
        if (!_keyframe->DriverList) return Failure();
        rows = Process(*standings, *_keyframe->DriverList);
    }
    Process(*rows);
}

RowListPtr ChampionStandingsDriverDataCommand::Process(const ChampionshipPoints& points,
                                                       const DriverList& driverList) {
    auto rows = std::make_shared<RowList>();
    for (const auto& [number, entry] : points.Drivers)
        if (auto row = MakeRow(number, entry.get(), &driverList)) rows->push_back(row);
    return rows;
}

// Gives null for a null entry, a missing driver list, a number that is not in the list and a
// number listed with a null driver. Callers skip the null, so such a driver has no row until a
// later snapshot supplies the data.
CellHolderPtr ChampionStandingsDriverDataCommand::MakeRow(std::string_view number, const DriverPoints* entry,
                                                          const DriverList* driverList) {
    const auto* driver = entry && driverList ? driverList->Find(number) : nullptr;
    if (!driver || !*driver) return nullptr;
    auto row = DriverChampionshipVO::InstanceOf();
    row->SetOrder(entry->PredictedPosition);
    // The row's number is the key by which later refreshes find its entry, so an entry that leaves
    // it empty takes the key of the standings map.
    row->SetRacingNumber(entry->RacingNumber.empty() ? number : std::string_view(entry->RacingNumber));
    row->_driverPoints->SetValue(ChampionshipRowCells::PointsOf<DriverChampionshipPointVO>(*entry));
    row->_position2->SetValue(UpdatePosition(**driver, *entry));
    ChampionshipRowCells::UpdateTexts(*row, *entry, true, true);
    return CellHolder::InstanceOf(row);
}

// Works in three steps: refresh or drop the known rows, append rows for new numbers, then sort.
// Sorting comes last because the refresh changes the orders and new rows are appended at the end.
// With rows for 4 and 7 and a prediction for 7 and 9, row 4 goes, row 7 is refreshed and row 9 is
// added if the driver list has it.
void ChampionStandingsDriverDataCommand::Process(const RowList& rows) {
    if (rows.empty()) return Failure();
    const auto& standings = _keyframe->ChampionshipStandings->Drivers;
    RowList updated;
    for (const auto& holder : rows) {
        auto row = holder ? std::dynamic_pointer_cast<DriverChampionshipVO>(holder->Value()) : nullptr;
        // A driver who left the prediction loses the row.
        if (!row || !standings.Contains(row->RacingNumber())) continue;
        try {
            UpdateDriverPoints(*row);
        } catch (const std::exception& e) {
            engine::Log::Error("[{0}] UpdateDriverPoints({1}) error={2}", ToString(), row->RacingNumber(),
                               e.what());
        }
        // Reached after a caught error too, so a failed refresh does not remove the driver.
        updated.push_back(holder);
    }
    // Drivers who joined the prediction get a row.
    for (const auto& [number, entry] : standings) {
        const bool known = std::any_of(updated.begin(), updated.end(), [&](const CellHolderPtr& holder) {
            return static_cast<const DriverChampionshipVO&>(*holder->Value()).RacingNumber() == number;
        });
        if (known) continue;
        // A null entry needs no test here, as MakeRow takes a pointer and answers null for it.
        if (auto row = MakeRow(number, entry.get(), _keyframe->DriverList.get())) updated.push_back(row);
    }
    Result(CommandResponsePtr(
        ChampionStandingsDriverDataCommandResponse::InstanceOf()->SetDrivers(ChampionshipRowCells::SortData(updated))));
}

// Relies on Process having found the number in the standings, as the result of Find is
// dereferenced at once. The order is set before the driver lookup, so a row whose driver is not
// listed still sorts by the new prediction while its cells keep their content.
void ChampionStandingsDriverDataCommand::UpdateDriverPoints(DriverChampionshipVO& row) {
    const auto& entry = *_keyframe->ChampionshipStandings->Drivers.Find(row.RacingNumber());
    if (!entry) throw std::runtime_error("no prediction for the driver");
    row.SetOrder(entry->PredictedPosition);
    const auto* driver = _keyframe->DriverList ? _keyframe->DriverList->Find(row.RacingNumber()) : nullptr;
    if (!driver || !*driver) throw std::runtime_error("the driver is not in the driver list");
    row._position2->SetValue(UpdatePosition(**driver, *entry));
    ChampionshipRowCells::UpdateDeltaAndBackground(row);
    const bool positions = ChampionshipRowCells::IsActiveColumn(
        DriverDataModel.get(), ColumnName::DriverPredictedPosition, ColumnName::DriverCurrentPosition);
    const bool points = ChampionshipRowCells::IsActiveColumn(
        DriverDataModel.get(), ColumnName::DriverPredictedPoints, ColumnName::DriverCurrentPoints);
    if (points)
        row._driverPoints->SetValue(ChampionshipRowCells::PointsOf<DriverChampionshipPointVO>(*entry));
    ChampionshipRowCells::UpdateTexts(row, *entry, positions, points);
}

// Makes a new cell value each time; without a playback model the position label is set with time
// 0.
std::shared_ptr<Timing::PositionVO>
ChampionStandingsDriverDataCommand::UpdatePosition(const Driver& driver, const DriverPoints& entry) const {
    auto position = Timing::PositionVO::InstanceOf();
    position->SetDriverLabel(driver.Tla)
        .SetPositionLabel(entry.PredictedPosition, PlaybackModel ? PlaybackModel->GetCurrentTime() : 0.0)
        .SetDriverFullName(driver.LastName)
        .SetTeamName(driver.TeamName)
        .SetHeadShotUrl(driver.HeadshotUrl)
        .SetTeamColor(Timing::TeamColourOf(driver));
    return position;
}

void ChampionshipDriverDatapointsController::HandleCurrentDeltaChangedMessage(
    const StreamFeeds::CurrentDeltaChangedMessage& message) {
    if (!ChampionshipRowCells::ShouldBuild(SessionModel.get(), message,
                                           typeid(ChampionshipDriverDatapointsController)))
        return;
    // Drops a message that comes in while a request is still being handled, so two runs do not
    // edit the same row objects.
    if (buildingData) {
        engine::Log::Error("[{0}] UpdateDriverDataModel() called before previous call had finished!",
                           ToString());
        return;
    }
    buildingData = true;
    auto request = ChampionStandingsDriverDataCommandRequest::InstanceOf();
    request->Keyframe = message.Delta;
    request->Drivers = DriverChampionshipPointModel ? DriverChampionshipPointModel->Drivers() : nullptr;
    request->SetResponder(
        [this](const CommandResponsePtr& response) {
            auto rows = std::dynamic_pointer_cast<ChampionStandingsDriverDataCommandResponse>(response);
            // The success flag is tested apart from the type, since a response of the right type
            // can still report a failure.
            if (rows && rows->Success() && DriverChampionshipPointModel) {
                DriverChampionshipPointModel->SetDrivers(rows->Drivers);
            } else {
                engine::Log::Error(
                    "[{0}] UpdateDriverDataModelResult() exception={1}", ToString(),
                    engine::Format("Failure building drivers in championship standings: nullResponse={0} "
                                   "wrongType={1} success={2} nullModel={3}",
                                   response == nullptr, rows == nullptr, response && response->Success(),
                                   DriverChampionshipPointModel == nullptr));
            }
            buildingData = false;
        },
        [this](const CommandResponsePtr&) {
            buildingData = false;
            engine::Log::Error("[{0}] UpdateDriverDataModelFault", ToString());
        });
    Dispatcher(request);
    buildingData = false;
}

} // namespace Korvane::Insights
