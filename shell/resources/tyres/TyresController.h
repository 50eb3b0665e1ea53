// Loads the tyre looks when it begins and again on every change of the session information.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "model/SessionModel.h"
#include "shell/resources/tyres/TyresConfigModel.h"

#include <memory>

namespace Korvane {

class TyresController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(SessionModel, TyresConfigModel))

public:
    void Begin() override;
    void End() override;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::TyresConfigModel> TyresConfigModel;

private:
    void HandleSessionInfoChanged(std::shared_ptr<StreamFeeds::SessionInfo>) { Load(); }
    void Load();
};

} // namespace Korvane
