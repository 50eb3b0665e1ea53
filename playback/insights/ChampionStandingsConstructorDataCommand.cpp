/*
 * Keeps the team rows of the prediction in step with the feed. The controller lets a message
 * through ShouldBuild, sends the command a request with the snapshot and the model's present rows,
 * and stores the sorted list that comes back. Execute puts the snapshot in _keyframe, which the
 * later steps read, and builds rows if the request brought none. Old and new rows then take the
 * same refresh, which edits rows in place, drops teams that are gone and appends those that
 * joined.
 */
#include "playback/insights/ChampionStandingsConstructorDataCommand.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "model/commands/DriverDataCommand.h"
#include "playback/insights/ChampionshipRowCells.h"

#include <algorithm>

namespace Korvane::Insights {

using namespace StreamFeeds;
using Commands::CommandResponsePtr;
using Timing::ColumnName;

void ChampionStandingsConstructorDataCommand::Execute(
    const std::shared_ptr<ChampionStandingsConstructorDataCommandRequest>& request) {
    if (!request) return Failure();
    _keyframe = request->Keyframe;
    const auto* standings = _keyframe ? _keyframe->ChampionshipStandings.get() : nullptr;
    if (!standings || standings->Teams.empty()) return Failure();
    RowListPtr rows = request->Teams;
    // The first build only fills a list; its rows then go through the refresh below like old ones.
    // That pass gives them their delta and background cells, which MakeRow leaves alone.
    if (!rows || rows->empty()) rows = Process(*standings);
    Process(*rows);
}

RowListPtr ChampionStandingsConstructorDataCommand::Process(const ChampionshipPoints& points) {
    auto rows = std::make_shared<RowList>();
    for (const auto& [name, entry] : points.Teams) {
        if (!entry) continue;
        if (auto row = MakeRow(name, *entry)) rows->push_back(row);
    }
    return rows;
}

// Errors end here with a log and a null holder that both callers skip, so one bad team does not
// cost the others their rows. Without a driver list each team fails this way, and a first build
// then ends in Failure because its list is empty.
CellHolderPtr ChampionStandingsConstructorDataCommand::MakeRow(const std::string& teamName,
                                                               const TeamPoints& entry) {
    try {
        if (!_keyframe->DriverList) throw std::runtime_error("no driver list");
        auto row = ConstructorChampionshipVO::InstanceOf();
        row->SetOrder(entry.PredictedPosition);
        row->SetTeamName(teamName);
        row->_teamPoints->SetValue(ChampionshipRowCells::PointsOf<ConstructorChampionshipPointVO>(entry));
        row->_position2->SetValue(UpdatePosition(teamName, entry));
        ChampionshipRowCells::UpdateTexts(*row, entry, true, true);
        return CellHolder::InstanceOf(row);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] Process({1}) failed to build data for {2}", ToString(), "Teams", teamName);
        return nullptr;
    }
}

// Collects the result in a separate list, so the caller's list is only read, while the row objects
// in it are changed in place.
void ChampionStandingsConstructorDataCommand::Process(const RowList& rows) {
    if (rows.empty()) return Failure();
    const auto& standings = _keyframe->ChampionshipStandings->Teams;
    RowList updated;
    for (const auto& holder : rows) {
        auto row = holder ? std::dynamic_pointer_cast<ConstructorChampionshipVO>(holder->Value()) : nullptr;
        // A team that left the prediction loses the row.
        if (!row || !standings.Contains(row->TeamName())) continue;
        try {
            UpdateConstructorPoints(*row);
        } catch (const std::exception& e) {
            engine::Log::Error("[{0}] UpdateConstrctorPoints({1}) error={2}", ToString(), row->TeamName(),
                               e.what());
        }
        // Outside the try block, so a row whose refresh threw stays in the list with whatever it
        // held at that point.
        updated.push_back(holder);
    }
    // Teams that joined the prediction get a row.
    for (const auto& [name, entry] : standings) {
        // The cast needs no check: a holder gets into updated only after the dynamic cast above or
        // from MakeRow, which makes this row type.
        const bool known = std::any_of(updated.begin(), updated.end(), [&](const CellHolderPtr& holder) {
            return static_cast<const ConstructorChampionshipVO&>(*holder->Value()).TeamName() == name;
        });
        if (known || !entry) continue;
        if (auto row = MakeRow(name, *entry)) updated.push_back(row);
    }
    Result(CommandResponsePtr(
        ChampionStandingsConstructorDataCommandResponse::InstanceOf()->SetTeams(ChampionshipRowCells::SortData(updated))));
}

// Needs the team's key in the standings, which Process has checked with Contains. A key with a
// null entry passes that check and throws here before anything is written, so the row keeps its
// old order and cells. Order, position, delta and background are refreshed each time; the text
// cells and the point object only while one of their columns is active.
void ChampionStandingsConstructorDataCommand::UpdateConstructorPoints(ConstructorChampionshipVO& row) {
    const auto& entry = *_keyframe->ChampionshipStandings->Teams.Find(row.TeamName());
    if (!entry) throw std::runtime_error("no prediction for the team");
    row.SetOrder(entry->PredictedPosition);
    row._position2->SetValue(UpdatePosition(row.TeamName(), *entry));
    ChampionshipRowCells::UpdateDeltaAndBackground(row);
    const bool positions =
        ChampionshipRowCells::IsActiveColumn(DriverDataModel.get(), ColumnName::ConstructorPredictedPosition,
                                             ColumnName::ConstructorCurrentPosition);
    const bool points = ChampionshipRowCells::IsActiveColumn(
        DriverDataModel.get(), ColumnName::ConstructorPredictedPoints, ColumnName::ConstructorCurrentPoints);
    if (points)
        row._teamPoints->SetValue(ChampionshipRowCells::PointsOf<ConstructorChampionshipPointVO>(*entry));
    ChampionshipRowCells::UpdateTexts(row, *entry, positions, points);
}

std::shared_ptr<Timing::PositionVO>
ChampionStandingsConstructorDataCommand::UpdatePosition(const std::string& teamName,
                                                        const TeamPoints& entry) const {
    auto position = Timing::PositionVO::InstanceOf();
    position->SetDriverLabel(teamName)
        .SetPositionLabel(entry.PredictedPosition, PlaybackModel ? PlaybackModel->GetCurrentTime() : 0.0)
        .SetDriverFullName(teamName)
        .SetTeamName(teamName);
    // A team without a listed driver gets a position cell with no colour set, which is not an
    // error.
    if (const Driver* driver = GetTeamDriver(entry)) position->SetTeamColor(Timing::TeamColourOf(*driver));
    return position;
}

// Compares the entry's own team name, not the key the row is stored under. Drivers with an empty
// team name are passed over, or an entry without a name would take the colour of the first of
// them. The returned pointer belongs to the snapshot's driver list.
const Driver* ChampionStandingsConstructorDataCommand::GetTeamDriver(const TeamPoints& entry) const {
    if (!_keyframe->DriverList) return nullptr;
    for (const auto& [number, driver] : *_keyframe->DriverList)
        if (driver && !driver->TeamName.empty() && driver->TeamName == entry.TeamName) return driver.get();
    return nullptr;
}

void ChampionshipConstructorDatapointsController::HandleCurrentDeltaChangedMessage(
    const StreamFeeds::CurrentDeltaChangedMessage& message) {
    if (!ChampionshipRowCells::ShouldBuild(SessionModel.get(), message,
                                           typeid(ChampionshipConstructorDatapointsController)))
        return;
    if (buildingData) {
        engine::Log::Error("[{0}] UpdateConstructorDataModel() called before previous call had finished!",
                           ToString());
        return;
    }
    buildingData = true;
    auto request = ChampionStandingsConstructorDataCommandRequest::InstanceOf();
    request->Keyframe = message.Delta;
    // Null before the first result, which makes the command build the rows from the standings.
    request->Teams = ConstructorChampionshipPointModel ? ConstructorChampionshipPointModel->Teams() : nullptr;
    request->SetResponder(
        [this](const CommandResponsePtr& response) {
            // A null response also gives null here, so the log below reports wrongType as true
            // along with nullResponse.
            auto rows = std::dynamic_pointer_cast<ChampionStandingsConstructorDataCommandResponse>(response);
            if (rows && rows->Success() && ConstructorChampionshipPointModel) {
                ConstructorChampionshipPointModel->SetTeams(rows->Teams);
            } else {
                engine::Log::Error(
                    "[{0}] UpdateChampionshipConstrctorStandingsResult() exception={1}", ToString(),
                    engine::Format("Failure building teams in championship standings: nullResponse={0} "
                                   "wrongType={1} success={2} nullModel={3}",
                                   response == nullptr, rows == nullptr, response && response->Success(),
                                   ConstructorChampionshipPointModel == nullptr));
            }
            buildingData = false;
        },
        [this](const CommandResponsePtr&) {
            // The model is not touched on a fault and goes on holding the rows of the last
            // success.
            buildingData = false;
            engine::Log::Error("[{0}] UpdateChampionshipConstrctorStandingsFault", ToString());
        });
    Dispatcher(request);
    buildingData = false;
}

} // namespace Korvane::Insights
