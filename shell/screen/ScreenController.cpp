/*
 * Passes the screen's orientation and the host's insets on to the model, and stores nothing when
 * there is none.
 */
#include "shell/screen/ScreenController.h"

#include "engine/core/Log.h"
#include "framework/injection/Injector.h"
#include "framework/messages/Gateway.h"

namespace Korvane {

void ScreenController::Begin() {
    Controller::Begin();
    // Gives the model the current orientation at once, without waiting for a change.
    SyncOrientation();
}

void ScreenController::SyncOrientation() {
    if (Model) Model->SetOrientation(engine::Screen::orientation());
}

void ScreenController::HandleSetSafeAreaMessage(const SetSafeAreaMessage& message) {
    engine::Log::Info("[{0}] HandleSetSafeAreaMessage()", ToString());
    if (Model) Model->SetSafeArea(message.Orientation, message.Margins);
}

} // namespace Korvane
