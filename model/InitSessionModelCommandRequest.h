// Asks for the session model to be filled from a launch description and the feed to be started.
#pragma once

#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace Korvane {

class InitSessionModelCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<InitSessionModelCommandRequest> InstanceOf() {
        return std::make_shared<InitSessionModelCommandRequest>();
    }
    std::shared_ptr<InitSessionModelCommandRequest>
    SetShellSessionInfo(std::shared_ptr<ShellSessionInfoDTO> dto) {
        ShellSessionInfo = std::move(dto);
        return SharedFrom(this);
    }

    std::shared_ptr<ShellSessionInfoDTO> ShellSessionInfo;
};

} // namespace Korvane
