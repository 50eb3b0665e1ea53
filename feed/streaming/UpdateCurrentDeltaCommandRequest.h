// Asks for one seek of the store to a UTC time; answered with the snapshot as data.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/commands/CommandRequest.h"

#include <memory>

namespace StreamFeeds {

class UpdateCurrentDeltaCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<UpdateCurrentDeltaCommandRequest> InstanceOf() {
        return std::make_shared<UpdateCurrentDeltaCommandRequest>();
    }
    std::shared_ptr<UpdateCurrentDeltaCommandRequest> SetUTC(engine::DateTime value) {
        UTC = value;
        return SharedFrom(this);
    }

    engine::DateTime UTC;
};

} // namespace StreamFeeds
