// Reloading the current session after an error: the session model's launch description goes through
// the launch command again, so the feed starts anew. Answers the launch's result; fails (logged) when no
// session was launched.
#pragma once

#include "framework/Framework.h"
#include "model/SessionModel.h"

#include <memory>

namespace Korvane {

class ReloadSessionCommandRequest : public Commands::RequestOf<ReloadSessionCommandRequest> {};

class ReloadSessionCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Commands::Command, VELLOCH_INJECT(SessionModel))

public:
    std::shared_ptr<Korvane::SessionModel> SessionModel;

    void Execute() override;
};

} // namespace Korvane
