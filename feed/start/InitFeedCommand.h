// Starts the feed of a launched session in two steps: the loading scene (when neither the application
// nor the loading scene shows), the feed start, then the page of the session type.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandResponse.h"

#include <memory>

namespace StreamFeeds {

class InitFeedCommandRequest;

class InitFeedCommand : public Commands::Command {
public:
    static constexpr int totalSteps = 2;

    void Execute() override;

private:
    using ResponsePtr = Commands::CommandResponsePtr;

    void StartFeed();
    void StartFeedResult(const ResponsePtr& response);
    void PageResult(const ResponsePtr& response);
    void Fail(const ResponsePtr&) { Failure(); }
};

} // namespace StreamFeeds
