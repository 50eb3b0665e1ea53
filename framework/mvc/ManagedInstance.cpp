/*
 * Turns received messages and triggers into log lines, and provides free helpers that log or
 * dispatch on behalf of an instance.
 */
#include "framework/mvc/ManagedInstance.h"

#include "engine/core/Log.h"

namespace Quillory::Velloch::Framework {

// For an instance "Door" and a message "Open" the line reads "[Door] ReceiveMessage: Open on
// Door". A null message leaves its place empty.
void ManagedInstance::ReceiveMessage(const Messaging::MessagePtr& message) {
    ManagedInstanceExtension::Log(
        *this, "ReceiveMessage: " + (message ? message->ToString() : std::string()) + " on " + ToString());
}

// Writes to the log directly, so the line has no bracketed prefix.
void ManagedInstance::ReceiveTrigger(const Messaging::MessagePtr& message) {
    engine::Log::Info("ReceiveTrigger: " + (message ? message->ToString() : std::string()) + " on " +
                      ToString());
}

void ManagedInstanceExtension::Log(const ManagedInstance& instance, std::string_view text) {
    engine::Log::Info("[{0}] {1}", instance.ToString(), text);
}

void ManagedInstanceExtension::Dispatch(const ManagedInstance& instance,
                                        const Messaging::MessagePtr& message) {
    if (message) instance.Dispatcher(message);
}

} // namespace Quillory::Velloch::Framework
