// The situation the rendering filters judge: the session (type, live or replay) and the chosen
// viewport and orientation configurations. A singleton of the session page context.
#pragma once

#include "framework/Framework.h"
#include "model/SessionModel.h"
#include "shell/viewport/ViewportConfigModel.h"

namespace Korvane::Display {

class FilterContext : public Framework::Model {
    VELLOCH_CONFIGURE(Model, VELLOCH_OPTIONAL(SessionModel, ViewportConfigModel))

public:
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
};

} // namespace Korvane::Display
