// Asks the feed to start for a launched session: negotiate, take the first snapshot, open the page of
// the session type. Answered with success when the feed started, with a fault otherwise.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace StreamFeeds {

class InitFeedCommandRequest : public Commands::RequestOf<InitFeedCommandRequest> {
public:
    auto SetSessionInfo(std::shared_ptr<Korvane::ShellSessionInfoDTO> dto) {
        return Set(SessionInfo, std::move(dto));
    }

    std::shared_ptr<Korvane::ShellSessionInfoDTO> SessionInfo;
};

} // namespace StreamFeeds
