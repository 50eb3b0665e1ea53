#include "shell/state/ApplicationStateInput.h"

#include "engine/core/Log.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/state/ApplicationStateMessages.h"

namespace Korvane {

void ApplicationStateInput::OnApplicationPause(bool paused) {
    engine::Log::Info("Application paused -> {0}.", paused ? "True" : "False");
    Quillory::Velloch::Framework::Messaging::SendUsing(
        ApplicationPauseMessage::InstanceOf()->SetPaused(paused), Dispatcher);
}

} // namespace Korvane
