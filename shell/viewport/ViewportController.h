// Keeps the page's viewport model with each measure and asks for the layout to be chosen again after a
// measure, a change of session type, a viewport size fixed in the settings or new safe-area insets.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "model/SessionModelMessages.h"
#include "shell/screen/SafeArea.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "shell/viewport/ViewportMessages.h"
#include "shell/viewport/ViewportModel.h"

#include <memory>

namespace Korvane {

class ViewportController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(ViewportConfigModel, ViewportModel),
                      VELLOCH_HANDLERS(HandleScreenDimensionsChanged, HandleSessionTypeChanged,
                                       HandleViewportSizeChanged, HandleSetSafeArea))

public:
    // Asks for the layout to be chosen again.
    void ProcessViewportChange();

    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
    std::shared_ptr<Korvane::ViewportModel> ViewportModel;

private:
    void HandleScreenDimensionsChanged(const ScreenDimensionsChangedMessage& message);
    void HandleSessionTypeChanged(const SessionTypeChangedMessage&) { ProcessViewportChange(); }
    void HandleViewportSizeChanged(const ViewportSizeChangedMessage&) { ProcessViewportChange(); }
    void HandleSetSafeArea(const SetSafeAreaMessage&) { ProcessViewportChange(); }
    void UpdateModel(engine::Vector2 size, float density);
};

} // namespace Korvane
