/*
 * Starts one load for the request's labels and answers from its completion callback.
 */
#include "shell/addressable/LoadAddressablesByLabelsCommand.h"

#include "shell/addressable/LoadAddressablesByLabelsRequest.h"

#include <algorithm>

namespace Korvane {

void LoadAddressablesByLabelsCommand::Execute() {
    auto request = std::dynamic_pointer_cast<LoadAddressablesByLabelsRequest>(Payload());
    if (!request) return Failure(std::string("no labels to load"));
    engine::AssetLoadHandle handle =
        engine::Addressables::LoadAssetsAsync(request->Labels, request->MergeMode);
    // Copied so that the callback needs no access to the request.
    const bool requireAll = request->requireAll;
    handle->OnCompleted([this, requireAll](engine::AsyncOperation& op) {
        auto handle = engine::CompletedAs<engine::AssetLoadOperation>(op);
        const auto& assets = handle->result();
        const bool someArrived =
            std::any_of(assets.begin(), assets.end(), [](const auto& a) { return a != nullptr; });
        // Without requireAll, one asset out of three is enough, and the result may then contain
        // null entries.
        if (handle->succeeded() || (!requireAll && someArrived)) return Result(handle);
        // The error text is copied before the release, after which the handle is no longer used.
        std::string reason = handle->error();
        handle->Release();
        Failure(reason);
    });
}

} // namespace Korvane
