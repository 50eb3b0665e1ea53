// Reloading the current session after an error: mapped, not built yet. Running it throws, which the
// command controller logs; its requester hears nothing. Nothing sends the request.
#pragma once

#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"

#include <memory>

namespace Korvane {

class ReloadSessionCommandRequest
    : public Quillory::Velloch::Framework::Commands::RequestOf<ReloadSessionCommandRequest> {};

class ReloadSessionCommand : public Quillory::Velloch::Framework::Commands::Command {
public:
    void Execute() override;
};

} // namespace Korvane
