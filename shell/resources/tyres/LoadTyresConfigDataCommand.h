// Loads both tyre look sets (label "tyres") into the tyre model; answers Result without data, or
// Failure with the load's error.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "shell/resources/tyres/TyresConfigModel.h"

#include <memory>

namespace Korvane {

class LoadTyresConfigDataCommandRequest : public Commands::RequestOf<LoadTyresConfigDataCommandRequest> {};

class LoadTyresConfigDataCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(TyresConfigModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::TyresConfigModel> TyresConfigModel;

private:
    engine::Routine Load();
};

} // namespace Korvane
