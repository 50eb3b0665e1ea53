#include "shell/screen/ScreenController.h"

#include "engine/core/Log.h"
#include "framework/injection/Gateway.h"
#include "framework/injection/Injector.h"

namespace Korvane {

void ScreenController::Inject(Quillory::Velloch::Injector& injector) {
    Controller::Inject(injector);
    injector.Field("Model", Model);
}

void ScreenController::RegisterHandlers(Quillory::Velloch::Gateway& gateway) {
    Controller::RegisterHandlers(gateway);
    gateway.Handle(&ScreenController::HandleSetSafeAreaMessage);
}

void ScreenController::Begin() {
    Controller::Begin();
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
