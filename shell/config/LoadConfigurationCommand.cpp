#include "shell/config/LoadConfigurationCommand.h"

#include "framework/injection/Injector.h"

namespace Korvane {

void LoadConfigurationCommand::Inject(Quillory::Velloch::Injector& injector) {
    Command::Inject(injector);
    injector.Field("ApplicationConfigModel", ApplicationConfigModel);
}

void LoadConfigurationCommand::Execute() {
    auto request = std::dynamic_pointer_cast<LoadConfigurationCommandRequest>(Payload());
    if (!ApplicationConfigModel || !request || !request->Configuration) return Failure();
    ApplicationConfigModel->SetData(request->Configuration);
    Result(ApplicationConfigModel->Data());
}

} // namespace Korvane
