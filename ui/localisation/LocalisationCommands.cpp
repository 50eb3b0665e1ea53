/*
 * Runs the start-up as a chain of requests: load the assets, populate the model, select the first
 * locale, change to it. The init command sends the populate and select requests from the responder
 * of the step before, so the locale is looked up only once the chains are in the model; the select
 * command sends the change itself. A fault goes to FaultResponder, while an unsuccessful answer or
 * a missing model ends in Failure.
 */
#include "ui/localisation/LocalisationCommands.h"

#include "engine/platform/Application.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/addressable/DisposableHandle.h"
#include "shell/addressable/LoadAddressablesByLabelsRequest.h"

namespace Quillory::Sprigo::Localisation {

using namespace Velloch::Framework::Commands;
using Velloch::Framework::Messaging::SendUsing;

namespace {

// Counts a null response as a failure, so responders can pass on what they receive without a check
// of their own.
bool Succeeded(const CommandResponsePtr& response) {
    return response && response->Success();
}

} // namespace

void InitLocalisationCommand::Execute() {
    auto load =
        Korvane::LoadAddressablesByLabelsRequest::InstanceOf()->SetLabels({"lang-en", "lang-es", "lang-de"});
    load->SetResponder(Callback([this](const CommandResponsePtr& response) { Populate(response); }),
                       Callback([this](const CommandResponsePtr& response) { FaultResponder(response); }));
    SendUsing(load, Dispatcher);
}

void InitLocalisationCommand::Populate(const CommandResponsePtr& response) {
    // The pointer form of any_cast yields null for data of another type instead of throwing, so a
    // wrong payload ends in Failure below.
    const auto* handle =
        Succeeded(response) ? std::any_cast<engine::AssetLoadHandle>(&response->Data()) : nullptr;
    if (!handle || !*handle || !LocalisationModel) return Failure();
    LocalisationModel->AddDependancy(std::make_shared<Korvane::DisposableHandle>(*handle));
    auto populate = PopulateLocalisationCommandRequest::InstanceOf()->SetAssets((*handle)->result());
    populate->SetResponder(Callback([this](const CommandResponsePtr& answer) { Select(answer); }),
                           Callback([this](const CommandResponsePtr& answer) { FaultResponder(answer); }));
    SendUsing(populate, Dispatcher);
}

void InitLocalisationCommand::Select(const CommandResponsePtr& response) {
    if (!Succeeded(response)) return Failure();
    auto select = SelectInitialLocaleCommandRequest::InstanceOf();
    select->SetResponder(Callback([this](const CommandResponsePtr& answer) {
                             // The init command gives its Result only here, once the select
                             // command, and through it the locale change, has succeeded.
                             if (Succeeded(answer)) return Result();
                             Failure();
                         }),
                         Callback([this](const CommandResponsePtr& answer) { FaultResponder(answer); }));
    SendUsing(select, Dispatcher);
}

void PopulateLocalisationCommand::Execute() {
    auto request = Request();
    if (!request || !LocalisationModel) return Failure();
    auto bundles = std::make_shared<std::vector<std::shared_ptr<ResourceBundle>>>();
    auto chains = std::make_shared<std::vector<std::shared_ptr<LocaleChain>>>();
    for (const auto& asset : request->Assets) {
        // Assets of neither type, nulls included, are dropped without a message.
        if (auto bundle = std::dynamic_pointer_cast<ResourceBundle>(asset)) bundles->push_back(bundle);
        if (auto chain = std::dynamic_pointer_cast<LocaleChain>(asset)) chains->push_back(chain);
    }
    // Both lists are stored before SetAvailable, because that can raise OnLocalisationAvailable
    // and a listener may read them at once.
    LocalisationModel->LoadedResourceBundles = bundles;
    LocalisationModel->Chains = chains;
    LocalisationModel->SetAvailable(chains);
    Result();
}

void SelectInitialLocaleCommand::Execute() {
    if (!LocalisationModel) return Failure();
    // A device language that no chain names resolves to en, so the change request still goes out.
    auto change = ChangeLocaleCommandRequest::InstanceOf()->SetLocaleCode(
        LocalisationModel->GetLocaleCodeBySystemLanguage(engine::Application::systemLanguage()));
    change->SetResponder(Callback([this](const CommandResponsePtr& answer) {
                             if (Succeeded(answer)) return Result();
                             Failure();
                         }),
                         Callback([this](const CommandResponsePtr& answer) { FaultResponder(answer); }));
    SendUsing(change, Dispatcher);
}

void ChangeLocaleCommand::Execute() {
    auto request = Request();
    if (!request || !LocalisationModel) return Failure();
    LocalisationModel->SetCurrent(request->LocaleCode);
    // Result follows even when SetCurrent finds nothing to change and returns early.
    Result();
}

} // namespace Quillory::Sprigo::Localisation
