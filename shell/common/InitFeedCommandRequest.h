// Asks the feed to start for a launched session: negotiate, take the first snapshot, open the page of
// the session type. Answered with success when the feed started, with a fault otherwise.
#pragma once

#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace StreamFeeds {

class InitFeedCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<InitFeedCommandRequest> InstanceOf() {
        return std::make_shared<InitFeedCommandRequest>();
    }
    std::shared_ptr<InitFeedCommandRequest>
    SetSessionInfo(std::shared_ptr<Korvane::ShellSessionInfoDTO> dto) {
        SessionInfo = std::move(dto);
        return SharedFrom(this);
    }

    std::shared_ptr<Korvane::ShellSessionInfoDTO> SessionInfo;
};

} // namespace StreamFeeds
