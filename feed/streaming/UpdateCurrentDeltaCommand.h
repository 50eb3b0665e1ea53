// One seek of the feed store for a UTC time, answered before the request's send returns: a result with
// the snapshot as data, or a failure when the store gives none (so no requester is left waiting).
#pragma once

#include "feed/streaming/IOmbrixService.h"
#include "framework/Framework.h"
#include "framework/commands/SimpleCommand.h"

#include <memory>

namespace StreamFeeds {

class UpdateCurrentDeltaCommand : public Commands::SimpleCommand {
    VELLOCH_CONFIGURE(SimpleCommand, VELLOCH_INJECT(Service))

public:
    void Execute() override;

    std::shared_ptr<IOmbrixService> Service;
};

} // namespace StreamFeeds
