// Asks the circuits catalogue for the circuit of the session (its meeting's circuit key and start date)
// and answers with its CircuitAsset, or fails with the reason. Without a circuit in the session
// information it answers at once without one.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "model/SessionModel.h"
#include "shell/resources/circuits/CircuitsDataModel.h"

#include <memory>

namespace Korvane {

class LoadCircuitAssetCommandRequest : public Commands::RequestOf<LoadCircuitAssetCommandRequest> {};

class LoadCircuitAssetCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(SessionModel, CircuitsDataModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::CircuitsDataModel> CircuitsDataModel;
};

} // namespace Korvane
