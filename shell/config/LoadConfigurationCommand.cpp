/*
 * Hands the payload's configuration to the model and answers with what the model then holds; a
 * missing part fails before anything is stored.
 */
#include "shell/config/LoadConfigurationCommand.h"

namespace Korvane {

void LoadConfigurationCommand::Execute() {
    auto request = std::dynamic_pointer_cast<LoadConfigurationCommandRequest>(Payload());
    if (!ApplicationConfigModel || !request || !request->Configuration) return Failure();
    ApplicationConfigModel->SetData(request->Configuration);
    Result(ApplicationConfigModel->Data());
}

} // namespace Korvane
