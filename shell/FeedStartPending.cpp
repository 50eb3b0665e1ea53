/*
 * Rejects a payload without a session and otherwise only logs it.
 */
#include "shell/FeedStartPending.h"

#include "engine/core/Log.h"
#include "feed/start/InitFeedCommandRequest.h"

namespace Korvane {

void FeedStartPending::Execute() {
    auto request = std::dynamic_pointer_cast<StreamFeeds::InitFeedCommandRequest>(Payload());
    // Both are read by the log line, so either one missing fails the command here, before anything
    // is logged.
    if (!request || !request->SessionInfo) return Failure();
    engine::Log::Warning(
        "[{0}] InitFeedCommandRequest for a {1} session at {2}: the feed start is not built yet, "
        "the launch stops here",
        ToString(), request->SessionInfo->IsLive ? "live" : "replay",
        request->SessionInfo->IsLive ? request->SessionInfo->SignalRUrl : request->SessionInfo->CdnBaseUrl);
}

} // namespace Korvane
