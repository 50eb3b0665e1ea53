// Asks for the feed store of a launched session to be filled: live over the hub, or from the archive.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace StreamFeeds {

class NegotiateConnectionCommandRequest : public Commands::RequestOf<NegotiateConnectionCommandRequest> {
public:
    auto SetShellSessionInfo(std::shared_ptr<Korvane::ShellSessionInfoDTO> value) {
        return Set(ShellSessionInfo, std::move(value));
    }

    std::shared_ptr<Korvane::ShellSessionInfoDTO> ShellSessionInfo;
};

} // namespace StreamFeeds
