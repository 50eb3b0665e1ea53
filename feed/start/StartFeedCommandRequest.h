// Asks the feed to start for a launched session: negotiate, then take the first snapshot.
#pragma once

#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace StreamFeeds {

class StartFeedCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<StartFeedCommandRequest> InstanceOf() {
        return std::make_shared<StartFeedCommandRequest>();
    }
    std::shared_ptr<StartFeedCommandRequest>
    SetSessionInfo(std::shared_ptr<Korvane::ShellSessionInfoDTO> dto) {
        SessionInfo = std::move(dto);
        return SharedFrom(this);
    }

    std::shared_ptr<Korvane::ShellSessionInfoDTO> SessionInfo;
};

} // namespace StreamFeeds
