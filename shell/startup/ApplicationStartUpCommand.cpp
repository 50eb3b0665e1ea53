#include "shell/startup/ApplicationStartUpCommand.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/commands/ICommandExtensions.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/config/LoadConfigurationCommand.h"
#include "shell/startup/LoadApplicationDataCommand.h"
#include "shell/viewport/PopulateViewportConfigModelCommand.h"
#include "ui/localisation/LocalisationRequests.h"

namespace Korvane {

using namespace Quillory::Velloch::Framework::Commands;
using Quillory::Velloch::Framework::Messaging::SendUsing;

std::shared_ptr<ApplicationStartUpCommandRequest> ApplicationStartUpCommand::Request() const {
    return std::dynamic_pointer_cast<ApplicationStartUpCommandRequest>(Payload());
}

void ApplicationStartUpCommand::Execute() {
    engine::Log::Warning("STARTING");
    if (engine::SceneManager::GetActiveScene().name() != "Application")
        engine::SceneManager::LoadScene("Loading");
    LoadConfiguration();
}

void ApplicationStartUpCommand::SendStep(const std::shared_ptr<CommandRequest>& request, int step,
                                         void (ApplicationStartUpCommand::*next)(), const char* faultLine) {
    request->SetResponder(Callback([this, next](const CommandResponsePtr& response) {
                              if (response && response->Success()) return (this->*next)();
                              Failure();
                          }),
                          Callback([this, faultLine](const CommandResponsePtr&) {
                              engine::Log::Error(faultLine, ToString());
                              Failure();
                          }),
                          GetProgress(step, TotalSteps));
    SendUsing(request, Dispatcher);
}

void ApplicationStartUpCommand::LoadConfiguration() {
    auto request = Request();
    if (!request || !request->Configuration) return Failure();
    SendStep(LoadConfigurationCommandRequest::InstanceOf()->SetConfiguration(request->Configuration), 1,
             &ApplicationStartUpCommand::InitLocalisation, "[{0}] LoadConfigurationFailure()");
}

void ApplicationStartUpCommand::InitLocalisation() {
    SendStep(Quillory::Sprigo::Localisation::InitLocalisationCommandRequest::InstanceOf(), 2,
             &ApplicationStartUpCommand::PopulateViewportConfig,
             "[{0}] InitLocalisationFault() Hint- try building the asset bundles?");
}

void ApplicationStartUpCommand::PopulateViewportConfig() {
    auto request = Request();
    if (!request || !request->Configuration || !request->Configuration->ViewSwitcherConfig) return Failure();
    SendStep(PopulateViewportConfigModelCommandRequest::InstanceOf()->SetConfiguration(
                 request->Configuration->ViewSwitcherConfig),
             3, &ApplicationStartUpCommand::LoadApplicationData,
             "[{0}] PopulateViewportConfigModelFailure()");
}

void ApplicationStartUpCommand::LoadApplicationData() {
    SendStep(LoadApplicationDataCommandRequest::InstanceOf(), 4, &ApplicationStartUpCommand::Complete,
             "[{0}] LoadApplicationDataFailure()");
}

void ApplicationStartUpCommand::Complete() {
    Result();
}

} // namespace Korvane
