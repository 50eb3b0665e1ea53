// Loads every addressable asset carrying the request's labels and answers with the load's handle.
#pragma once

#include "framework/commands/Command.h"

namespace Korvane {

class LoadAddressablesByLabelsCommand : public Quillory::Velloch::Framework::Commands::Command {
public:
    void Execute() override;
};

} // namespace Korvane
