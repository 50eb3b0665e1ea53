// Asks for one seek of the store to a UTC time; answered with the snapshot as data.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"

#include <memory>

namespace StreamFeeds {

class UpdateCurrentDeltaCommandRequest : public Commands::RequestOf<UpdateCurrentDeltaCommandRequest> {
public:
    auto SetUTC(engine::DateTime value) { return Set(UTC, value); }

    engine::DateTime UTC;
};

} // namespace StreamFeeds
