// Loads every addressable asset carrying the request's labels and answers with the load's handle.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/Command.h"

namespace Korvane {

class LoadAddressablesByLabelsCommand : public Commands::Command {
public:
    void Execute() override;
};

} // namespace Korvane
