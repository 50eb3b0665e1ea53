/*
 * Turns a measured screen size into the values of the viewport model and then sends the request
 * that chooses the layout again. The model has to be updated before the request goes out, because
 * the command reads size and orientation from it.
 */
#include "shell/viewport/ViewportController.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/viewport/ProcessViewportChangeCommand.h"
#include "shell/viewport/ViewportUtils.h"

#include <stdexcept>

namespace Korvane {

void ViewportController::ProcessViewportChange() {
    Messaging::SendUsing(ProcessViewportChangeCommandRequest::InstanceOf(), Dispatcher);
}

void ViewportController::HandleScreenDimensionsChanged(const ScreenDimensionsChangedMessage& message) {
    try {
        UpdateModel(message.Resolution, message.ScreenDensity);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] UpdateModel() Error={1}", ToString(), e.what());
    }
    // Sent even when the update threw; the command then works with what the model holds.
    ProcessViewportChange();
}

void ViewportController::UpdateModel(engine::Vector2 size, float density) {
    if (!ViewportModel) throw std::runtime_error("no viewport model");
    const auto portrait = ViewportUtils::ToPortrait(size);
    // Ratio and orientation come from the size as measured, since the portrait form no longer
    // tells landscape apart: 1920 x 1080 gives about 1.78 and Landscape, but is stored as (1080,
    // 1920).
    const float ratio = size.x / size.y;
    const auto orientation = ViewportUtils::ConvertOrientation(size.x, size.y);
    const auto ideal = ViewportUtils::CalculateIdealViewportSize(portrait, density);
    ViewportModel->SetAspectRatio(ratio)
        .SetResolution(portrait)
        .SetScreenDensity(density)
        .SetOrientation(orientation)
        .SetIdealViewportSize(ideal);
}

} // namespace Korvane
