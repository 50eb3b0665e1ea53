/*
 * Answers a close command with exactly one message.
 */
#include "shell/state/ApplicationCloseController.h"

#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/helpers/ConfirmationDialog.h"

namespace Korvane {

using Messaging::SendUsing;

void ApplicationCloseController::HandleCloseCommand(const ApplicationCloseCommandMessage& message) {
    // The dialog search runs only when confirmation is wanted; when it finds nothing, control
    // falls through to the shut-down.
    if (message.ConfirmDialog && engine::Object::FindObjectOfType<CloseDialog>())
        return SendUsing(ConfirmationDialogShowMessage::InstanceOf(), Dispatcher);
    SendUsing(ApplicationShutDownBeginMessage::InstanceOf(), Dispatcher);
}

} // namespace Korvane
