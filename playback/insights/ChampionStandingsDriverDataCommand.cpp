#include "playback/insights/ChampionStandingsDriverDataCommand.h"

#include "engine/core/Log.h"
#include "model/commands/DriverDataCommand.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Insights {

using namespace StreamFeeds;
using Quillory::Velloch::Framework::Commands::CommandResponsePtr;
using Timing::ColumnName;

namespace {

std::shared_ptr<DriverChampionshipPointVO> PointsOf(const DriverPoints& entry) {
    auto points = DriverChampionshipPointVO::InstanceOf();
    points->SetCurrentPoints(entry.CurrentPoints)
        .SetPredictedPoints(entry.PredictedPoints)
        .SetCurrentPosition(entry.CurrentPosition)
        .SetPredictedPosition(entry.PredictedPosition);
    return points;
}

template <class Cell> std::shared_ptr<Cell> TextCell(std::string_view text) {
    auto cell = Cell::InstanceOf();
    cell->SetText(text);
    return cell;
}

} // namespace

std::optional<int> ChampionStandingsDriverDataCommand::GetPositionDelta(const ChampionshipPointVO* points) {
    if (!points || points->CurrentPosition() <= 0) return std::nullopt;
    return points->CurrentPosition() - points->PredictedPosition();
}

std::optional<float> ChampionStandingsDriverDataCommand::GetPredictedRacePoints(const Points* entry) {
    if (!entry || !(entry->CurrentPoints > 0)) return std::nullopt;
    return entry->PredictedPoints - entry->CurrentPoints;
}

bool ChampionStandingsDriverDataCommand::IsActiveColumn(ColumnName a, ColumnName b) const {
    return DriverDataModel && (DriverDataModel->IsActiveColumn(a) || DriverDataModel->IsActiveColumn(b));
}

void ChampionStandingsDriverDataCommand::Execute(
    const std::shared_ptr<ChampionStandingsDriverDataCommandRequest>& request) {
    _keyframe = request->Keyframe;
    const auto* standings = _keyframe ? _keyframe->ChampionshipStandings.get() : nullptr;
    if (!standings || standings->Drivers.empty()) return Failure();
    RowListPtr rows = request->Drivers;
    if (!rows || rows->empty()) {
        if (!_keyframe->DriverList) return Failure();
        rows = Process(*standings, *_keyframe->DriverList);
    }
    Process(*rows);
}

RowListPtr ChampionStandingsDriverDataCommand::Process(const ChampionshipPoints& points,
                                                       const DriverList& driverList) {
    auto rows = std::make_shared<RowList>();
    for (const auto& [number, entry] : points.Drivers) {
        const auto* driver = driverList.Find(number);
        if (!entry || !driver || !*driver) continue;
        auto row = DriverChampionshipVO::InstanceOf();
        row->SetOrder(entry->PredictedPosition);
        row->SetRacingNumber(entry->RacingNumber);
        row->_driverPoints->SetValue(PointsOf(*entry));
        row->_position2->SetValue(UpdatePosition(**driver, *entry));
        UpdateTexts(*row, *entry, true, true);
        rows->push_back(CellHolder::InstanceOf(row));
    }
    return rows;
}

void ChampionStandingsDriverDataCommand::Process(const RowList& rows) {
    if (rows.empty()) return Failure();
    RowList updated;
    for (const auto& holder : rows) {
        auto row = holder ? std::dynamic_pointer_cast<DriverChampionshipVO>(holder->Value()) : nullptr;
        if (!row) continue;
        try {
            UpdateDriverPoints(*row);
        } catch (const std::exception& e) {
            engine::Log::Error("[{0}] UpdateDriverPoints({1}) error={2}", ToString(), row->RacingNumber(),
                               e.what());
        }
        updated.push_back(holder);
    }
    auto sorted = std::make_shared<RowList>(updated);
    std::stable_sort(sorted->begin(), sorted->end(),
                     [](const auto& a, const auto& b) { return a->Value()->Order() < b->Value()->Order(); });
    auto response = std::make_shared<ChampionStandingsDriverDataCommandResponse>();
    response->Drivers = sorted;
    Result(CommandResponsePtr(response));
}

void ChampionStandingsDriverDataCommand::UpdateDriverPoints(DriverChampionshipVO& row) {
    const auto* entry = _keyframe->ChampionshipStandings->Drivers.Find(row.RacingNumber());
    if (!entry || !*entry) throw std::runtime_error("no prediction for the driver");
    row.SetOrder((*entry)->PredictedPosition);
    const auto* driver = _keyframe->DriverList ? _keyframe->DriverList->Find(row.RacingNumber()) : nullptr;
    if (!driver || !*driver) throw std::runtime_error("the driver is not in the driver list");
    row._position2->SetValue(UpdatePosition(**driver, **entry));
    auto delta = Timing::PositionDeltaVO::GetInstance(row.Get<Timing::PositionDeltaVO>(row._positionDelta2));
    const auto value = GetPositionDelta(row.Get<ChampionshipPointVO>(row._driverPoints).get());
    delta->SetText(Timing::PositionDeltaVO::GetText(value).value_or(std::string_view()));
    delta->SetState(Timing::PositionDeltaVO::GetState(value));
    row._positionDelta2->SetValue(delta);
    auto background = Timing::BackgroundVO::GetInstance(row.Get<Timing::BackgroundVO>(row._background2));
    background->SetPositionLabel(static_cast<int>(std::nearbyint(row.Order())));
    background->SetBackgroundState(Timing::BackgroundVO::GetState(background.get()));
    row._background2->SetValue(background);
    const bool positions =
        IsActiveColumn(ColumnName::DriverPredictedPosition, ColumnName::DriverCurrentPosition);
    const bool points = IsActiveColumn(ColumnName::DriverPredictedPoints, ColumnName::DriverCurrentPoints);
    if (points) row._driverPoints->SetValue(PointsOf(**entry));
    UpdateTexts(row, **entry, positions, points);
}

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

void ChampionStandingsDriverDataCommand::UpdateTexts(DriverChampionshipVO& row, const DriverPoints& entry,
                                                     bool positions, bool points) {
    if (positions) {
        row._currentPosition->SetValue(TextCell<InsightPositionVO>(std::to_string(entry.CurrentPosition)));
        row._predictedPosition->SetValue(
            TextCell<InsightPositionVO>(std::to_string(entry.PredictedPosition)));
    }
    if (points) {
        row._currentPoint->SetValue(TextCell<InsightPointVO>(engine::Format("{0}", entry.CurrentPoints)));
        row._predictedPoint->SetValue(TextCell<InsightPointVO>(engine::Format("{0}", entry.PredictedPoints)));
        const auto race = GetPredictedRacePoints(&entry);
        row._predictedRacePoints->SetValue(
            TextCell<InsightPointVO>(race ? engine::Format("{0}", *race) : std::string()));
    }
}

void ChampionshipDriverDatapointsController::HandleCurrentDeltaChangedMessage(
    const StreamFeeds::CurrentDeltaChangedMessage& message) {
    if (!SessionModel || !SessionModel->IsLive() || !message.Delta) return;
    const auto& standings = message.Delta->ChampionshipStandings;
    const bool changed = standings && !standings->Seen(typeid(ChampionshipDriverDatapointsController));
    if (!changed && !message.Forced) return;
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
