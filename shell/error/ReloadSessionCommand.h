// Reloading the current session after an error: the session model's launch description goes through
// the launch command again, so the feed starts anew. Answers the launch's result; fails (logged) when no
// session was launched.
#pragma once

#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "model/SessionModel.h"

#include <memory>

namespace Korvane {

class ReloadSessionCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<ReloadSessionCommandRequest> InstanceOf() {
        return std::make_shared<ReloadSessionCommandRequest>();
    }
};

class ReloadSessionCommand : public Quillory::Velloch::Framework::Commands::Command {
    VELLOCH_CONFIGURE(ReloadSessionCommand, Command, VELLOCH_INJECT(SessionModel))

public:
    std::shared_ptr<Korvane::SessionModel> SessionModel;

    void Execute() override;
};

} // namespace Korvane
