// Asks for the feed store of a launched session to be filled: live over the hub, or from the archive.
#pragma once

#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace StreamFeeds {

class NegotiateConnectionCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<NegotiateConnectionCommandRequest> InstanceOf() {
        return std::make_shared<NegotiateConnectionCommandRequest>();
    }
    std::shared_ptr<NegotiateConnectionCommandRequest>
    SetShellSessionInfo(std::shared_ptr<Korvane::ShellSessionInfoDTO> value) {
        ShellSessionInfo = std::move(value);
        return SharedFrom(this);
    }

    std::shared_ptr<Korvane::ShellSessionInfoDTO> ShellSessionInfo;
};

} // namespace StreamFeeds
