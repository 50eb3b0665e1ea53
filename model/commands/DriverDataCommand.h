// The row commands' base: turns a snapshot plus the rows on screen into the new sorted row list,
// updating the same row objects in place. Subclasses fill the cells (UpdateDriver).
#pragma once

#include "feed/topics/TimingAppData.h"
#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/SimpleCommand.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "model/commands/DriverDataCommandRequest.h"
#include "playback/clock/PlaybackModel.h"
#include "ui/localisation/LocalisationController.h"

#include <optional>

namespace Korvane::Timing {

class DriverDataCommand : public Commands::SimpleCommand {
    VELLOCH_CONFIGURE(Commands::SimpleCommand, VELLOCH_INJECT(DriverDataModel),
                      VELLOCH_OPTIONAL(SessionModel, PlaybackModel, LocalisationController))

public:
    void Execute() override;

    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> LocalisationController;

protected:
    virtual RowListPtr GetDefaultDriverDataList() { return std::make_shared<RowList>(); }
    virtual void Process(const std::shared_ptr<DriverDataCommandRequest>& request);
    // Fresh rows, one per driver with a line; none after reporting a failure.
    virtual RowListPtr Process(const StreamFeeds::DriverList& driverList);
    virtual CellHolderPtr UpdateDriver(const CellHolderPtr& data);
    virtual void UpdateDriver(DriverDataVO& driverData) = 0;
    virtual void UpdateOverallBestData(const StreamFeeds::TimingStats* timingStats) { (void)timingStats; }
    // Whether the command answers the request with the sorted rows.
    virtual bool AnswersWithRows() const { return true; }
    // Runs once every row is updated and sorted: cells that depend on other rows.
    virtual void UpdateAcrossRows(const RowList& rows) { (void)rows; }
    // A stable sort by Order into a new list.
    // Selected cars that are no longer in the driver list are deselected.
    void DeselectCarsThatLeft(const StreamFeeds::DriverList& driverList);
    static RowListPtr SortData(const RowList& driverData);

    // Lookups into the request's snapshot; none when anything is missing.
    const StreamFeeds::DriverLine* GetTimingLine(std::string_view racingNumber) const;
    template <class T> const T* GetTiming(std::string_view racingNumber) const {
        return dynamic_cast<const T*>(GetTimingLine(racingNumber));
    }
    const StreamFeeds::Driver* GetDriver(std::string_view racingNumber) const;
    const StreamFeeds::TimingStats::LineEntry* GetTimingStats(std::string_view racingNumber) const;
    const StreamFeeds::TimingAppLine* GetTimingAppData(std::string_view racingNumber) const;
    const StreamLibrary::Array<std::shared_ptr<StreamFeeds::TimingAppLine::TyreStint>>*
    GetTimingStints(std::string_view racingNumber) const;
    // Grid position minus the line: places gained since the start.
    std::optional<int> GetPositionDelta(std::string_view racingNumber,
                                        const StreamFeeds::DriverLine* timing) const;
    bool IsActiveColumn(ColumnName column) const;
    bool IsActiveColumn(std::initializer_list<ColumnName> columns) const;

    // A new row for a driver of the list (its position cell filled from the driver).
    std::shared_ptr<DriverDataVO> MakeRow(const StreamFeeds::Driver& driver) const;

    const StreamFeeds::OmbrixData2* Keyframe() const { return _request ? _request->Keyframe.get() : nullptr; }
    const std::shared_ptr<DriverDataCommandRequest>& Request() const { return _request; }

private:
    void UpdateRows(const RowList& rows, const StreamFeeds::DriverList& driverList);

    std::shared_ptr<DriverDataCommandRequest> _request;
};

// The team colour of a driver; a malformed text gives a neutral grey with a warning naming the car.
engine::Color32 TeamColourOf(const StreamFeeds::Driver& driver);

} // namespace Korvane::Timing
