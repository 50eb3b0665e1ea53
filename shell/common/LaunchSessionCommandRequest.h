// Asks for a session to be launched from a launch description.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace Korvane {

class LaunchSessionCommandRequest : public Commands::RequestOf<LaunchSessionCommandRequest> {
public:
    auto SetShellSessionInfo(std::shared_ptr<ShellSessionInfoDTO> dto) {
        return Set(ShellSessionInfo, std::move(dto));
    }

    std::shared_ptr<ShellSessionInfoDTO> ShellSessionInfo;
};

} // namespace Korvane
