/*
 * Turns the numbers of a prediction entry into cell contents, and holds the sorting and the build
 * test used by both championships. It keeps no state: the functions work on the row, entry or
 * message they are given, and put new or reused values into the row's fixed holders.
 */
#include "playback/insights/ChampionshipRowCells.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Insights {

using namespace StreamFeeds;

namespace {

template <class Cell> std::shared_ptr<Cell> TextCell(std::string_view text) {
    auto cell = Cell::InstanceOf();
    cell->SetText(text);
    return cell;
}

} // namespace

// Positive when the prediction gains places: current 5 and predicted 3 give 2, while 3 and 5 give
// -2.
std::optional<int> ChampionshipRowCells::GetPositionDelta(const ChampionshipPointVO* points) {
    if (!points || points->CurrentPosition() <= 0) return std::nullopt;
    return points->CurrentPosition() - points->PredictedPosition();
}

std::optional<float> ChampionshipRowCells::GetPredictedRacePoints(const Points* entry) {
    // Written as a negated comparison so that NaN gives none as well as zero and negative points.
    // With 100 current and 118 predicted points the result is 18.
    if (!entry || !(entry->CurrentPoints > 0)) return std::nullopt;
    return entry->PredictedPoints - entry->CurrentPoints;
}

void ChampionshipRowCells::UpdateDeltaAndBackground(ChampionshipRowVO& row) {
    auto delta = Timing::PositionDeltaVO::GetInstance(row.Get<Timing::PositionDeltaVO>(row._positionDelta2));
    // PointsHolder lets one function serve both row types; a holder without a point object gives
    // no delta and an empty text.
    const auto value = GetPositionDelta(row.Get<ChampionshipPointVO>(row.PointsHolder()).get());
    delta->SetText(Timing::PositionDeltaVO::GetText(value).value_or(std::string_view()));
    delta->SetState(Timing::PositionDeltaVO::GetState(value));
    row._positionDelta2->SetValue(delta);
    auto background = Timing::BackgroundVO::GetInstance(row.Get<Timing::BackgroundVO>(row._background2));
    // The order is stored as a float, so it is rounded back to a whole position.
    background->SetPositionLabel(static_cast<int>(std::nearbyint(row.Order())));
    background->SetBackgroundState(Timing::BackgroundVO::GetState(background.get()));
    row._background2->SetValue(background);
}

void ChampionshipRowCells::UpdateTexts(ChampionshipRowVO& row, const Points& entry, bool positions,
                                       bool points) {
    if (positions) {
        row._currentPosition->SetValue(TextCell<InsightPositionVO>(std::to_string(entry.CurrentPosition)));
        row._predictedPosition->SetValue(
            TextCell<InsightPositionVO>(std::to_string(entry.PredictedPosition)));
    }
    if (points) {
        row._currentPoint->SetValue(TextCell<InsightPointVO>(engine::Format("{0}", entry.CurrentPoints)));
        row._predictedPoint->SetValue(TextCell<InsightPointVO>(engine::Format("{0}", entry.PredictedPoints)));
        // Without current points the cell is blank: 0 current and 25 predicted points show no race
        // points, not 25.
        const auto race = GetPredictedRacePoints(&entry);
        row._predictedRacePoints->SetValue(
            TextCell<InsightPointVO>(race ? engine::Format("{0}", *race) : std::string()));
    }
}

bool ChampionshipRowCells::IsActiveColumn(const Timing::DriverDataModel* model, Timing::ColumnName a,
                                          Timing::ColumnName b) {
    return model && (model->IsActiveColumn(a) || model->IsActiveColumn(b));
}

RowListPtr ChampionshipRowCells::SortData(const RowList& rows) {
    auto sorted = std::make_shared<RowList>(rows);
    // Rows with the same order keep their relative places, so ties do not swap between refreshes.
    std::stable_sort(sorted->begin(), sorted->end(),
                     [](const auto& a, const auto& b) { return a->Value()->Order() < b->Value()->Order(); });
    return sorted;
}

bool ChampionshipRowCells::ShouldBuild(const SessionModel* session, const CurrentDeltaChangedMessage& message,
                                       const std::type_info& controller) {
    if (!session || !session->IsLive() || !message.Delta) return false;
    const auto& standings = message.Delta->ChampionshipStandings;
    const bool changed = standings && !standings->Seen(controller);
    // A forced message passes even without standings; the command then ends in Failure.
    return changed || message.Forced;
}

} // namespace Korvane::Insights
