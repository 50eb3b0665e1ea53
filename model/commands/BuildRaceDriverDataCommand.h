// The rows of race pages: gap to the leader, interval to the car ahead, and the top-ten line.
#pragma once

#include "model/commands/TabularDriverDataCommand.h"

namespace Korvane::Timing {

class BuildRaceDriverDataCommand : public TabularDriverDataCommand {
public:
    static constexpr float INDEX_TOP_TEN = 10.5f;

protected:
    RowList GetSeparators() override;
    void UpdateBackgroundVO(DriverDataVO& row, const StreamFeeds::DriverLine& dto) override;
    const std::string* GetGapTime(const StreamFeeds::DriverLine& dto) const override;
    void UpdateInterval(DriverDataVO& row, const StreamFeeds::DriverLine& dto) override;
};

// The rows of practice pages: gaps to the fastest, no separators.
class BuildPracticeDriverDataCommand : public TabularDriverDataCommand {
protected:
    RowList GetSeparators() override { return {}; }
    const std::string* GetGapTime(const StreamFeeds::DriverLine& dto) const override;
    void UpdateInterval(DriverDataVO& row, const StreamFeeds::DriverLine& dto) override;
};

// Sets an interval cell from a text of the line.
void SetIntervalText(DriverDataVO& row, const StreamFeeds::DriverLine& dto, std::string_view text);

} // namespace Korvane::Timing
