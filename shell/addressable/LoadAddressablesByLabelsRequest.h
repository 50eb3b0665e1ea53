// Asks for every addressable asset carrying the labels. The command answers with the load's handle,
// which the caller then owns.
#pragma once

#include "engine/assets/Addressables.h"
#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {

class LoadAddressablesByLabelsRequest : public Commands::RequestOf<LoadAddressablesByLabelsRequest> {
public:
    auto SetLabels(std::vector<std::string> labels) { return Set(Labels, std::move(labels)); }

    std::vector<std::string> Labels;
    engine::MergeMode MergeMode = engine::MergeMode::Union;
    // False: a load that failed for some assets still succeeds when at least one arrived.
    bool requireAll = false;
};

} // namespace Korvane
