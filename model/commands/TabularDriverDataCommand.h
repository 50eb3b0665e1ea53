// The grid-row command: refreshes every cell of a driver row in a fixed order, each gated by the
// columns that show it, relative to the single selected driver where a cell allows. The session-type
// builders override the background, gap source, interval, best lap and separators.
#pragma once

#include "model/commands/DriverDataCommand.h"

namespace Korvane::Timing {

class TabularDriverDataCommand : public DriverDataCommand {
public:
    // The speed and tyre start-lap texts are cached for the process; a locale change clears them.
    static void ClearTextCaches();

protected:
    RowListPtr GetDefaultDriverDataList() override;
    void UpdateDriver(DriverDataVO& driverData) override;

    virtual RowList GetSeparators() = 0;
    virtual void UpdateBackgroundVO(DriverDataVO& row, const StreamFeeds::DriverLine& dto);
    // The session type's gap text of a line (none when it has none).
    virtual const std::string* GetGapTime(const StreamFeeds::DriverLine& dto) const = 0;
    virtual void UpdateInterval(DriverDataVO& row, const StreamFeeds::DriverLine& dto) = 0;
    virtual void UpdateBestLapTime(DriverDataVO& row, const StreamFeeds::TimingStats::LineEntry* stats,
                                   const StreamFeeds::DriverLine* line,
                                   const StreamFeeds::TimingStats::LineEntry* selectedStats,
                                   const StreamFeeds::DriverLine* selectedLine);

    // The common background: the position label, then the state.
    static void UpdateCommonBackground(DriverDataVO& row, const StreamFeeds::DriverLine& dto, bool dangerZone,
                                       bool knockedOut);
    std::string LocaliseText(const std::string& key) const;

    // The timing line and stats entry of the single selected row.
    const StreamFeeds::DriverLine* SelectedLine() const { return _selectedLine; }

private:
    void UpdateLine(DriverDataVO& row, const StreamFeeds::DriverLine& dto);
    void UpdateStats(DriverDataVO& row, const StreamFeeds::TimingStats::LineEntry& stats,
                     const StreamFeeds::DriverLine& line);
    void
    UpdateStints(DriverDataVO& row,
                 const StreamLibrary::Array<std::shared_ptr<StreamFeeds::TimingAppLine::TyreStint>>* stints,
                 const StreamFeeds::DriverLine& line);
    // The row's tyre-history list, one entry a stint in the feed's order, while a view shows it.
    void
    UpdateTyreHistory(DriverDataVO& row,
                      const StreamLibrary::Array<std::shared_ptr<StreamFeeds::TimingAppLine::TyreStint>>* stints,
                      const StreamFeeds::DriverLine& line);
    void UpdateAcrossRows(const RowList& rows) override;
    void UpdateIntervalDiff(DriverDataVO& row, const RowList& rows, bool jumped);

    void UpdatePositionVO(DriverDataVO& row, const StreamFeeds::DriverLine& dto);
    void UpdateLapTime(DriverDataVO& row, const StreamFeeds::DriverLine& dto);
    void UpdateSectorTime(DriverDataVO& row, int sector, const StreamFeeds::DriverLine& dto);
    void UpdateCombinedSectorTime(DriverDataVO& row);
    void UpdateSectorSpeed(DriverDataVO& row, int sector, const StreamFeeds::DriverLine& dto);
    void UpdateSpeedTrapSpeed(DriverDataVO& row, const StreamFeeds::DriverLine& dto);
    void UpdateGap(DriverDataVO& row, const StreamFeeds::DriverLine& dto, bool ignoreOffset);
    void UpdatePositionDelta(DriverDataVO& row, const StreamFeeds::DriverLine& dto);
    void UpdateBestSectorTime(DriverDataVO& row, int sector, const StreamFeeds::TimingStats::LineEntry& stats,
                              const StreamFeeds::DriverLine& line);
    void UpdateBestSectorSpeed(DriverDataVO& row, int sector,
                               const StreamFeeds::TimingStats::LineEntry& stats,
                               const StreamFeeds::DriverLine& line);
    void UpdateTopSpeed(DriverDataVO& row, const StreamFeeds::TimingStats::LineEntry& stats,
                        const StreamFeeds::DriverLine& line);
    std::string GetGapTimeText(const StreamFeeds::DriverLine& dto, bool ignoreOffset) const;
    const std::string& FormatSpeed(const std::string& text, bool sign) const;
    std::string SpeedDifference(const std::string& mine, const std::string& selected) const;
    const std::string& FormatTyreStartLaps(std::optional<int> laps) const;

    const StreamFeeds::DriverLine* _selectedLine = nullptr;
    const StreamFeeds::TimingStats::LineEntry* _selectedStats = nullptr;
};

} // namespace Korvane::Timing
