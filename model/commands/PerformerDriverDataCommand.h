// After the builder: the holders of the overall best sector times and, in races, of the fastest lap.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/GenericCommand.h"
#include "model/commands/DriverDataCommand.h"

namespace Korvane::Timing {

class PerformerDriverDataCommand : public DriverDataCommand {
protected:
    void UpdateDriver(DriverDataVO&) override {}
    void UpdateOverallBestData(const StreamFeeds::TimingStats* timingStats) override;
    bool AnswersWithRows() const override { return false; }
};

// First of the tabular commands: marks the leaderboard pages that have data in this session.
class DataAvailableCommand : public Commands::Generic::Command<TabularDriverDataCommandRequest> {
    VELLOCH_CONFIGURE(Commands::Generic::Command<TabularDriverDataCommandRequest>,
                      VELLOCH_INJECT(SessionModel))

public:
    void Execute(const std::shared_ptr<TabularDriverDataCommandRequest>& request) override;

    std::shared_ptr<Korvane::SessionModel> SessionModel;

private:
    void MarkPages(const StreamFeeds::OmbrixData2* keyframe);
};

} // namespace Korvane::Timing
