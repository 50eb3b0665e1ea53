// Builds the constructors' championship prediction rows on the first prediction of a live race and
// refreshes them on every later one; each row takes the colour of the first driver of its team.
#pragma once

#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/insights/ChampionshipVO.h"

namespace Korvane::Insights {

class ChampionStandingsConstructorDataCommandRequest
    : public Commands::RequestOf<ChampionStandingsConstructorDataCommandRequest> {
public:
    std::shared_ptr<StreamFeeds::OmbrixData2> Keyframe;
    RowListPtr Teams;
};

class ChampionStandingsConstructorDataCommandResponse
    : public Commands::ResponseOf<ChampionStandingsConstructorDataCommandResponse> {
public:
    auto SetTeams(RowListPtr value) { return Set(Teams, std::move(value)); }

    RowListPtr Teams;
};

using ConstructorStandingsCommandBase =
    Commands::Generic::Command<ChampionStandingsConstructorDataCommandRequest>;

class ChampionStandingsConstructorDataCommand : public ConstructorStandingsCommandBase {
    VELLOCH_CONFIGURE(ConstructorStandingsCommandBase, VELLOCH_OPTIONAL(PlaybackModel, DriverDataModel))

public:
    void Execute(const std::shared_ptr<ChampionStandingsConstructorDataCommandRequest>& request) override;

    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;

private:
    RowListPtr Process(const StreamFeeds::ChampionshipPoints& points);
    // The row of a prediction entry; none after logging when it cannot be built.
    CellHolderPtr MakeRow(const std::string& teamName, const StreamFeeds::TeamPoints& entry);
    void Process(const RowList& rows);
    void UpdateConstructorPoints(ConstructorChampionshipVO& row);
    std::shared_ptr<Timing::PositionVO> UpdatePosition(const std::string& teamName,
                                                       const StreamFeeds::TeamPoints& entry) const;
    // The first driver of the team in the driver list; none when no driver races for it.
    const StreamFeeds::Driver* GetTeamDriver(const StreamFeeds::TeamPoints& entry) const;

    std::shared_ptr<StreamFeeds::OmbrixData2> _keyframe;
};

class ChampionshipConstructorDatapointsController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(SessionModel, ConstructorChampionshipPointModel),
                      VELLOCH_HANDLERS(HandleCurrentDeltaChangedMessage))

public:
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Insights::ConstructorChampionshipPointModel> ConstructorChampionshipPointModel;

private:
    void HandleCurrentDeltaChangedMessage(const StreamFeeds::CurrentDeltaChangedMessage& message);

    bool buildingData = false;
};

} // namespace Korvane::Insights
