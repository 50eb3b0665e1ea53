// Start-up step 1: stores the configuration in the model.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/ApplicationConfigModel.h"

#include <memory>

namespace Korvane {

// Carries the configuration to store; the command fails when it is left null.
class LoadConfigurationCommandRequest : public Commands::RequestOf<LoadConfigurationCommandRequest> {
public:
    auto SetConfiguration(std::shared_ptr<ApplicationConfigData> value) {
        return Set(Configuration, std::move(value));
    }
    std::shared_ptr<ApplicationConfigData> Configuration;
};

// Finds its request by a dynamic cast of the payload, so a payload of another type ends in failure
// and leaves the model as it was.
class LoadConfigurationCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(ApplicationConfigModel))

public:
    void Execute() override;

    // The type is written with its namespace because the member bears the same name as its class.
    std::shared_ptr<Korvane::ApplicationConfigModel> ApplicationConfigModel;
};

} // namespace Korvane
