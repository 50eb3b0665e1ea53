// The two-driver comparison, after each row build: per sector the faster team's colour
// (DriverBattleCommand), and the second driver's differences to the first (DataCompareCommand).
#pragma once

#include "framework/Framework.h"
#include "framework/commands/GenericCommand.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "model/commands/DriverDataCommandRequest.h"

namespace Korvane::Timing {

class DriverBattleCommand : public Commands::Generic::Command<DriverBattleCommandRequest> {
    VELLOCH_CONFIGURE(Commands::Generic::Command<DriverBattleCommandRequest>, VELLOCH_INJECT(DriverDataModel),
                      VELLOCH_OPTIONAL(SessionModel))

public:
    void Execute(const std::shared_ptr<DriverBattleCommandRequest>& request) override;

    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

protected:
    void UpdateSectorPerormance(Timing::DriverDataModel& model);
};

class DataCompareCommand : public DriverBattleCommand {
public:
    void Execute(const std::shared_ptr<DriverBattleCommandRequest>& request) override;

private:
    void UpdateDriverCompareData(Timing::DriverDataModel& model);
};

} // namespace Korvane::Timing
