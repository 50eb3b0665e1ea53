// Answers InitFeedCommandRequest until the feed start is part of the module: it logs the launch it
// was given and leaves the request unanswered, so a launch stops there.
#pragma once

#include "framework/commands/SimpleCommand.h"

#include <memory>
#include <string>

namespace Korvane {

class FeedStartPending : public Quillory::Velloch::Framework::Commands::SimpleCommand {
public:
    void Execute() override;
};

} // namespace Korvane
