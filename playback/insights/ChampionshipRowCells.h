// The cell rules the drivers' and the constructors' prediction rows share, and the steps their
// commands and controllers take alike.
#pragma once

#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "feed/topics/Points.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "playback/insights/ChampionshipVO.h"

#include <optional>
#include <typeinfo>

namespace Korvane::Insights {

class ChampionshipRowCells {
public:
    // Current minus predicted position; none for no entry or a current position of 0 or less.
    static std::optional<int> GetPositionDelta(const ChampionshipPointVO* points);
    // Predicted minus current points; none without current points.
    static std::optional<float> GetPredictedRacePoints(const StreamFeeds::Points* entry);

    // A new point object with the entry's four numbers.
    template <class P> static std::shared_ptr<P> PointsOf(const StreamFeeds::Points& entry) {
        auto points = P::InstanceOf();
        points->SetCurrentPoints(entry.CurrentPoints)
            .SetPredictedPoints(entry.PredictedPoints)
            .SetCurrentPosition(entry.CurrentPosition)
            .SetPredictedPosition(entry.PredictedPosition);
        return points;
    }
    // The position delta from the point object the row holds (before this refresh), and the
    // background labelled with the row's order; both cells kept.
    static void UpdateDeltaAndBackground(ChampionshipRowVO& row);
    // New text cells for the positions and for the points, each when asked.
    static void UpdateTexts(ChampionshipRowVO& row, const StreamFeeds::Points& entry, bool positions,
                            bool points);
    // Both columns' test on the active-column registry; false without one.
    static bool IsActiveColumn(const Timing::DriverDataModel* model, Timing::ColumnName a,
                               Timing::ColumnName b);
    // A new list of the holders, stably ordered by predicted position.
    static RowListPtr SortData(const RowList& rows);

    // Whether a snapshot asks a controller of that type to build: a live session and a prediction the
    // type has not looked at, or a forced resend.
    static bool ShouldBuild(const SessionModel* session,
                            const StreamFeeds::CurrentDeltaChangedMessage& message,
                            const std::type_info& controller);
};

} // namespace Korvane::Insights
