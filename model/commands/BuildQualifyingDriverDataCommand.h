// The rows of qualifying pages: the current part's gap and interval, the danger zone of the last two
// minutes of a part, the knock-out lines, and the best lap a knocked-out car set before it went out.
#pragma once

#include "framework/utils/Range.h"
#include "model/commands/TabularDriverDataCommand.h"

#include <array>
#include <optional>

namespace Korvane::Timing {

class BuildQualifyingDriverDataCommand : public TabularDriverDataCommand {
public:
    // Cars that drop out at the end of each part.
    std::array<int, 3> dangerZones{5, 5, 0};

    // The part's range of lines (counted from 0) that drop out, none when nobody does.
    std::optional<Quillory::Common::Util::Range<int>> GetDangerZoneRange(int part, int drivers) const;

protected:
    RowList GetSeparators() override;
    void UpdateBackgroundVO(DriverDataVO& row, const StreamFeeds::DriverLine& dto) override;
    const std::string* GetGapTime(const StreamFeeds::DriverLine& dto) const override;
    void UpdateInterval(DriverDataVO& row, const StreamFeeds::DriverLine& dto) override;
    void UpdateBestLapTime(DriverDataVO& row, const StreamFeeds::TimingStats::LineEntry* stats,
                           const StreamFeeds::DriverLine* line,
                           const StreamFeeds::TimingStats::LineEntry* selectedStats,
                           const StreamFeeds::DriverLine* selectedLine) override;

private:
    int Part() const;
    int Drivers() const;
    int DangerLineIndex(int part) const;
    // Less than two minutes remain (never without session facts).
    bool InDangerTime() const;
    bool InDanger(const StreamFeeds::DriverLine& dto) const;
};

} // namespace Korvane::Timing
