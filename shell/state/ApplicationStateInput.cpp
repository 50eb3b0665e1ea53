/*
 * Logs the engine's pause callback and forwards its flag unchanged, true for pause and false for
 * resume; ApplicationStateController decides whether the state changes.
 */
#include "shell/state/ApplicationStateInput.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/state/ApplicationStateMessages.h"

namespace Korvane {

void ApplicationStateInput::OnApplicationPause(bool paused) {
    engine::Log::Info("Application paused -> {0}.", paused ? "True" : "False");
    Messaging::SendUsing(ApplicationPauseMessage::InstanceOf()->SetPaused(paused), Dispatcher);
}

} // namespace Korvane
