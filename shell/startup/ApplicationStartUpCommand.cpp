/*
 * Runs the start-up as a chain of requests in which the success callback of one step calls the
 * method that sends the next. SendStep wires them all alike, so a step method picks just its
 * request, number, successor and texts. A failed step ends the chain with Failure, and Complete
 * alone answers Result.
 */
#include "shell/startup/ApplicationStartUpCommand.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/Framework.h"
#include "framework/commands/ICommandExtensions.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/config/LoadConfigurationCommand.h"
#include "shell/startup/LoadApplicationDataCommand.h"
#include "shell/viewport/PopulateViewportConfigModelCommand.h"
#include "ui/localisation/LocalisationRequests.h"

namespace Korvane {

using namespace Commands;
using Messaging::SendUsing;

// Gives null when the payload is of another type, so callers check it before use.
std::shared_ptr<ApplicationStartUpCommandRequest> ApplicationStartUpCommand::Request() const {
    return std::dynamic_pointer_cast<ApplicationStartUpCommandRequest>(Payload());
}

void ApplicationStartUpCommand::Execute() {
    engine::Log::Warning("STARTING");
    // When "Application" is already the active scene it stays in place, and the steps run without
    // the loading scene.
    if (engine::SceneManager::GetActiveScene().name() != "Application")
        engine::SceneManager::LoadScene("Loading");
    LoadConfiguration();
}

namespace {

// A failed step names itself and, when its command gave one, its reason: the host can say why.
std::string StepFault(const char* stepName, const CommandResponsePtr& response) {
    // The pointer form of any_cast gives null instead of throwing when the data is no string. A
    // reason "timeout" yields "the localisation failed: timeout"; without one the text ends at
    // "failed".
    const auto* text = response ? std::any_cast<std::string>(&response->Data()) : nullptr;
    return text && !text->empty() ? engine::Format("{0} failed: {1}", stepName, *text)
                                  : engine::Format("{0} failed", stepName);
}

} // namespace

// The callbacks capture this and the two texts as raw pointers, so the command must live until the
// answer comes and the texts must outlast the call, as string literals do.
void ApplicationStartUpCommand::SendStep(const std::shared_ptr<CommandRequest>& request, int step,
                                         void (ApplicationStartUpCommand::*next)(), const char* faultLine,
                                         const char* stepName) {
    request->SetResponder(Callback([this, next, stepName](const CommandResponsePtr& response) {
                              // An answer arriving here can still be unsuccessful, so it is
                              // checked before the chain moves on; that case reports the failure
                              // without logging faultLine.
                              if (response && response->Success()) return (this->*next)();
                              Failure(StepFault(stepName, response));
                          }),
                          Callback([this, faultLine, stepName](const CommandResponsePtr& response) {
                              engine::Log::Error(faultLine, ToString());
                              Failure(StepFault(stepName, response));
                          }),
                          GetProgress(step, TotalSteps));
    // Sent last, with the responder already in place for the answer.
    SendUsing(request, Dispatcher);
}

void ApplicationStartUpCommand::LoadConfiguration() {
    auto request = Request();
    // Stops before any request is sent, since the first step needs this configuration.
    if (!request || !request->Configuration) return Failure(std::string("no application configuration"));
    SendStep(LoadConfigurationCommandRequest::InstanceOf()->SetConfiguration(request->Configuration), 1,
             &ApplicationStartUpCommand::InitLocalisation, "[{0}] LoadConfigurationFailure()",
             "the configuration");
}

void ApplicationStartUpCommand::InitLocalisation() {
    SendStep(Quillory::Sprigo::Localisation::InitLocalisationCommandRequest::InstanceOf(), 2,
             &ApplicationStartUpCommand::PopulateViewportConfig,
             "[{0}] InitLocalisationFault() Hint- try building the asset bundles?", "the localisation");
}

void ApplicationStartUpCommand::PopulateViewportConfig() {
    auto request = Request();
    // The payload is read again here, and ViewSwitcherConfig is first checked at this point, so a
    // configuration lacking it fails only after the first two steps have succeeded.
    if (!request || !request->Configuration || !request->Configuration->ViewSwitcherConfig)
        return Failure(std::string("no view switcher configuration"));
    SendStep(PopulateViewportConfigModelCommandRequest::InstanceOf()->SetConfiguration(
                 request->Configuration->ViewSwitcherConfig),
             3, &ApplicationStartUpCommand::LoadApplicationData, "[{0}] PopulateViewportConfigModelFailure()",
             "the viewport configuration");
}

void ApplicationStartUpCommand::LoadApplicationData() {
    // The number of the last step has to equal TotalSteps for the progress to end at 1: (4 + 1 -
    // 1) / 4.
    SendStep(LoadApplicationDataCommandRequest::InstanceOf(), 4, &ApplicationStartUpCommand::Complete,
             "[{0}] LoadApplicationDataFailure()", "the application data");
}

void ApplicationStartUpCommand::Complete() {
    Result();
}

} // namespace Korvane
