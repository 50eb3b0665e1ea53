// Asks the feed to start for a launched session: negotiate, then take the first snapshot.
#pragma once

#include "framework/commands/CommandRequest.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <memory>

namespace StreamFeeds {

class StartFeedCommandRequest
    : public Quillory::Velloch::Framework::Commands::RequestOf<StartFeedCommandRequest> {
public:
    auto SetSessionInfo(std::shared_ptr<Korvane::ShellSessionInfoDTO> dto) {
        return Set(SessionInfo, std::move(dto));
    }

    std::shared_ptr<Korvane::ShellSessionInfoDTO> SessionInfo;
};

} // namespace StreamFeeds
