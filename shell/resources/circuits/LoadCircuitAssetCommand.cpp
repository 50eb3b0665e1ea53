#include "shell/resources/circuits/LoadCircuitAssetCommand.h"

#include "engine/core/Log.h"

namespace Korvane {

void LoadCircuitAssetCommand::Execute() {
    const auto info = SessionModel ? SessionModel->SessionInfo() : nullptr;
    // Without a circuit to ask for there is nothing to load: an answer without a circuit, and the map
    // keeps the circuit it has.
    if (!info || !info->Meeting || !info->Meeting->Circuit || !CircuitsDataModel) {
        engine::Log::Info("[{0}] no circuit in the session information", ToString());
        return Result();
    }
    engine::Ref<LoadCircuitAssetCommand> self(this);
    CircuitsDataModel->GetCircuitByCircuitKey(info->Meeting->Circuit->Key, info->StartDate,
                                              CircuitsDataModel::CircuitResponder::InstanceOf(
                                                  [self](const std::shared_ptr<CircuitAsset>& asset) {
                                                      if (self) self->Result(asset);
                                                  },
                                                  [self](const std::any& fault) {
                                                      if (self) self->FailureWith(fault);
                                                  }));
}

} // namespace Korvane
