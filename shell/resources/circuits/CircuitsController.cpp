/*
 * Sends the circuit load request when the controller begins and passes the answered asset on to
 * the map's view model. A failed answer or a fault is only logged, so the map keeps the circuit it
 * had.
 */
#include "shell/resources/circuits/CircuitsController.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/resources/circuits/LoadCircuitAssetCommand.h"

namespace Korvane {

using Commands::CommandResponsePtr;

void CircuitsController::Begin() {
    Controller::Begin();
    auto request = LoadCircuitAssetCommandRequest::InstanceOf();
    request->SetResponder([this](const CommandResponsePtr& response) { LoadCircuitResult(response); },
                          [this](const CommandResponsePtr& response) { LoadCircuitFault(response); });
    Messaging::SendUsing(request, Dispatcher);
}

void CircuitsController::LoadCircuitResult(const CommandResponsePtr& response) {
    if (!response || !response->Success()) {
        engine::Log::Error("[{0}] LoadCircuitResult() Success=false", ToString());
        return;
    }
    // The pointer form of any_cast gives null instead of throwing when the answer holds another
    // type or nothing, so a successful answer without a circuit changes nothing.
    const auto* asset = std::any_cast<std::shared_ptr<CircuitAsset>>(&response->Data());
    if (asset && *asset && MapViewModel) MapViewModel->SetCircuitAsset(*asset);
}

void CircuitsController::LoadCircuitFault(const CommandResponsePtr&) {
    engine::Log::Error("[{0}] LoadCircuitFault()", ToString());
}

} // namespace Korvane
