// The localisation start-up: InitLocalisationCommand loads the language assets and chains the other
// three; PopulateLocalisationCommand hands them to the model, SelectInitialLocaleCommand picks the
// locale of the device language, ChangeLocaleCommand sets it. Each answers its request once.
#pragma once

#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "ui/localisation/LocalisationModel.h"
#include "ui/localisation/LocalisationRequests.h"

#include <memory>

namespace Quillory::Sprigo::Localisation {

// A component command with the injected model.
class LocalisationCommand : public Velloch::Framework::Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(LocalisationModel))

public:
    std::shared_ptr<Localisation::LocalisationModel> LocalisationModel;
};

class InitLocalisationCommand : public LocalisationCommand {
public:
    void Execute() override;

private:
    void Populate(const Velloch::Framework::Commands::CommandResponsePtr& response);
    void Select(const Velloch::Framework::Commands::CommandResponsePtr& response);
};

class PopulateLocalisationCommand : public LocalisationCommand {
public:
    void Execute() override;
    std::shared_ptr<PopulateLocalisationCommandRequest> Request() const {
        return std::dynamic_pointer_cast<PopulateLocalisationCommandRequest>(Payload());
    }
};

class SelectInitialLocaleCommand : public LocalisationCommand {
public:
    void Execute() override;
    std::shared_ptr<SelectInitialLocaleCommandRequest> Request() const {
        return std::dynamic_pointer_cast<SelectInitialLocaleCommandRequest>(Payload());
    }
};

class ChangeLocaleCommand : public LocalisationCommand {
public:
    void Execute() override;
    std::shared_ptr<ChangeLocaleCommandRequest> Request() const {
        return std::dynamic_pointer_cast<ChangeLocaleCommandRequest>(Payload());
    }
};

} // namespace Quillory::Sprigo::Localisation
