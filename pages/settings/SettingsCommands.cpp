/*
 * Runs the load and save requests against the settings service and turns its callbacks into the
 * command's own Result or Failure. Both commands check what they need first, then hand the service
 * a responder built by Answering, so the two share one way of reporting.
 */
#include "pages/settings/SettingsCommands.h"

#include "framework/network/Responder.h"

namespace Korvane {

namespace {

using Quillory::Sprigo::Network::Responder;

// The service's answer as the command's: a record is a Result, anything else a Failure.
template <class C> std::shared_ptr<Responder> Answering(C& command) {
    // The lambdas hold the command by reference, so it has to be alive when the service answers.
    return Responder::InstanceOf(command.Callback([&command](const std::any& result) {
                                     // The pointer form of any_cast gives null for another type
                                     // instead of throwing, which is what leads to the Failure
                                     // branch.
                                     if (const auto* settings = std::any_cast<SettingsDTO>(&result))
                                         command.Result(*settings);
                                     else
                                         command.Failure(std::string("the settings service answered no record"));
                                 }),
                                 command.Callback([&command](const std::any&) {
                                     command.Failure(std::string("the settings service failed"));
                                 }));
}

} // namespace

void LoadSettingsDataCommand::Execute(const std::shared_ptr<LoadSettingsDataCommandRequest>&) {
    if (!SettingsService) return Failure(std::string("no settings service"));
    SettingsService->Load(Answering(*this));
}

void SaveSettingsDataCommand::Execute(const std::shared_ptr<SaveSettingsDataCommandRequest>& request) {
    // The record is checked before the service because it is dereferenced below; with both absent,
    // the missing record is the failure reported.
    if (!request->Settings) return Failure(std::string("no settings to save"));
    if (!SettingsService) return Failure(std::string("no settings service"));
    SettingsService->Save(Answering(*this), *request->Settings);
}

} // namespace Korvane
