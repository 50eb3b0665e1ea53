// Asks for the session model to be filled from a launch description and the feed to be started.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace Korvane {

class InitSessionModelCommandRequest : public Commands::RequestOf<InitSessionModelCommandRequest> {
public:
    auto SetShellSessionInfo(std::shared_ptr<ShellSessionInfoDTO> dto) {
        return Set(ShellSessionInfo, std::move(dto));
    }

    std::shared_ptr<ShellSessionInfoDTO> ShellSessionInfo;
};

} // namespace Korvane
