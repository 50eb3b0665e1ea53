// Stores the host's safe-area insets in the screen model and keeps the model's orientation with the
// screen's.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "shell/screen/ScreenModel.h"

#include <memory>

namespace Korvane {

class ScreenController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(Model), VELLOCH_HANDLERS(HandleSetSafeAreaMessage))

public:
    void Begin() override;

    std::shared_ptr<ScreenModel> Model;

    // Copies the screen's orientation into the model (the bridge calls it after a change).
    void SyncOrientation();

private:
    void HandleSetSafeAreaMessage(const SetSafeAreaMessage& message);
};

} // namespace Korvane
