// Builds the drivers' championship prediction rows on the first prediction of a live race and refreshes
// them on every later one; the controller hands the sorted rows to the model.
#pragma once

#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/insights/ChampionshipVO.h"

namespace Korvane::Insights {

class ChampionStandingsDriverDataCommandRequest
    : public Commands::RequestOf<ChampionStandingsDriverDataCommandRequest> {
public:
    // Must carry the standings, and for a first build the driver list too; otherwise the command
    // ends in Failure.
    std::shared_ptr<StreamFeeds::OmbrixData2> Keyframe;
    // Rows of the previous run, refreshed in place; null or empty asks for a first build.
    RowListPtr Drivers;
};

class ChampionStandingsDriverDataCommandResponse
    : public Commands::ResponseOf<ChampionStandingsDriverDataCommandResponse> {
public:
    auto SetDrivers(RowListPtr value) { return Set(Drivers, std::move(value)); }

    // Ordered by predicted position; refreshed rows keep the holders they came in with.
    RowListPtr Drivers;
};

class ChampionStandingsDriverDataCommand
    : public Commands::Generic::Command<ChampionStandingsDriverDataCommandRequest> {
    VELLOCH_CONFIGURE(Commands::Generic::Command<ChampionStandingsDriverDataCommandRequest>,
                      VELLOCH_OPTIONAL(PlaybackModel, DriverDataModel))

public:
    void Execute(const std::shared_ptr<ChampionStandingsDriverDataCommandRequest>& request) override;

    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    // Optional; without it no column counts as active, so a refresh leaves the text cells and the
    // point object as they are.
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;

private:
    RowListPtr Process(const StreamFeeds::ChampionshipPoints& points,
                       const StreamFeeds::DriverList& driverList);
    // The row of a prediction entry; none without the driver.
    CellHolderPtr MakeRow(std::string_view number, const StreamFeeds::DriverPoints* entry,
                          const StreamFeeds::DriverList* driverList);
    // Refreshes, drops and adds rows, then sends the result; needs _keyframe with standings.
    void Process(const RowList& rows);
    // Throws for a null entry or an unlisted driver; Process catches this for each row.
    void UpdateDriverPoints(DriverChampionshipVO& row);
    std::shared_ptr<Timing::PositionVO> UpdatePosition(const StreamFeeds::Driver& driver,
                                                       const StreamFeeds::DriverPoints& entry) const;

    // Set at the start of Execute, before the steps that read it.
    std::shared_ptr<StreamFeeds::OmbrixData2> _keyframe;
};

class ChampionshipDriverDatapointsController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(SessionModel, DriverChampionshipPointModel),
                      VELLOCH_HANDLERS(HandleCurrentDeltaChangedMessage))

public:
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    // Holds the rows between messages, and so supplies the next request.
    std::shared_ptr<Insights::DriverChampionshipPointModel> DriverChampionshipPointModel;

private:
    void HandleCurrentDeltaChangedMessage(const StreamFeeds::CurrentDeltaChangedMessage& message);

    // Set before the request is made; cleared by either responder and once Dispatcher returns.
    bool buildingData = false;
};

} // namespace Korvane::Insights
