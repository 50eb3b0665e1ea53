#include "shell/resources/circuits/LoadCircuitAssetCommand.h"

namespace Korvane {

void LoadCircuitAssetCommand::Execute() {
    const auto info = SessionModel ? SessionModel->SessionInfo() : nullptr;
    // Without a circuit to ask for, the map keeps the circuit it has.
    if (!info || !info->Meeting || !info->Meeting->Circuit || !CircuitsDataModel)
        return FailureWith(std::string("no circuit in the session information"));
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
