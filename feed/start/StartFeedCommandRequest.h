// Asks the feed to start for a launched session: negotiate, then take the first snapshot.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace StreamFeeds {

class StartFeedCommandRequest : public Commands::RequestOf<StartFeedCommandRequest> {
public:
    auto SetSessionInfo(std::shared_ptr<Korvane::ShellSessionInfoDTO> dto) {
        return Set(SessionInfo, std::move(dto));
    }

    std::shared_ptr<Korvane::ShellSessionInfoDTO> SessionInfo;
};

} // namespace StreamFeeds
