// Turns each second's statistics report into the stats model and announces every change of the data
// connection flag with DataConnectionStatusMessage. Data in any report refreshes the last-data time,
// also when a second brings as many updates as the one before.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "shell/stats/StatsMessage.h"
#include "shell/stats/StatsModel.h"

#include <memory>

namespace Korvane {

class StatsController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(StatsModel), VELLOCH_HANDLERS(HandleStatsMessage))

public:
    void Begin() override;
    void End() override;

    std::shared_ptr<Korvane::StatsModel> StatsModel;

private:
    void HandleStatsMessage(const StatsMessage& message);
    void HandleHasActiveDataConnectionChanged(bool active);
};

} // namespace Korvane
