// Start-up step 3: puts the view switcher into the viewport configuration model.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "shell/viewport/ViewportConfigModel.h"

#include <memory>

namespace Korvane {

// Pairs a request that carries a shared view switcher configuration with the command that has the
// viewport configuration model injected. SetConfiguration moves the pointer it is given into the
// request's field, and the command reaches the model through the public field that its
// VELLOCH_INJECT line names.
class PopulateViewportConfigModelCommandRequest
    : public Commands::RequestOf<PopulateViewportConfigModelCommandRequest> {
public:
    auto SetConfiguration(std::shared_ptr<ViewSwitcherConfig> value) {
        return Set(Configuration, std::move(value));
    }
    std::shared_ptr<ViewSwitcherConfig> Configuration;
};

class PopulateViewportConfigModelCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(ViewportConfigModel))

public:
    void Execute() override;

    // The type is qualified because the field has the same name and hides it inside the class.
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
};

} // namespace Korvane
