// Asks for the session's circuit when its session page begins and hands it to the map.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/CommandResponse.h"
#include "framework/mvc/Controller.h"
#include "shell/resources/circuits/MapViewModel.h"

#include <memory>

namespace Korvane {

class CircuitsController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(MapViewModel))

public:
    void Begin() override;

    std::shared_ptr<Korvane::MapViewModel> MapViewModel;

private:
    void LoadCircuitResult(const Commands::CommandResponsePtr& response);
    void LoadCircuitFault(const Commands::CommandResponsePtr& response);
};

} // namespace Korvane
