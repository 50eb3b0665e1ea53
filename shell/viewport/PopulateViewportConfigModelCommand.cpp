/*
 * Stores the request's view switcher configuration in the viewport model and ends with a result,
 * or with a failure when the request or model is missing or storing throws.
 */
#include "shell/viewport/PopulateViewportConfigModelCommand.h"

#include "engine/core/Log.h"

namespace Korvane {

void PopulateViewportConfigModelCommand::Execute() {
    auto request = std::dynamic_pointer_cast<PopulateViewportConfigModelCommandRequest>(Payload());
    try {
        if (!request || !ViewportConfigModel) return Failure();
        ViewportConfigModel->SetViewSwitcherConfig(request->Configuration);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] Execute() Error={1}", ToString(), e.what());
        return Failure();
    }
    Result();
}

} // namespace Korvane
