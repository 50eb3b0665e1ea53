// Asks for a session to be launched from a launch description.
#pragma once

#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace Korvane {

class LaunchSessionCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<LaunchSessionCommandRequest> InstanceOf() {
        return std::make_shared<LaunchSessionCommandRequest>();
    }
    std::shared_ptr<LaunchSessionCommandRequest>
    SetShellSessionInfo(std::shared_ptr<ShellSessionInfoDTO> dto) {
        ShellSessionInfo = std::move(dto);
        return SharedFrom(this);
    }

    std::shared_ptr<ShellSessionInfoDTO> ShellSessionInfo;
};

} // namespace Korvane
