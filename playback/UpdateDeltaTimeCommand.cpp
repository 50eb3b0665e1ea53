/*
 * Records the span of stored data first and works out the planned end afterwards, so span and
 * duration are kept even when the session information is missing.
 */
#include "playback/UpdateDeltaTimeCommand.h"

#include "engine/core/Log.h"
#include "feed/topics/SessionInfoExtensions.h"

#include <algorithm>

namespace Korvane {

namespace {
// A difference that throws counts as 0 seconds, so the command still completes.
double SecondsBetween(engine::DateTime from, engine::DateTime to) {
    try {
        return (to - from).TotalSeconds();
    } catch (const std::exception&) {
        return 0;
    }
}
} // namespace

void UpdateDeltaTimeCommand::Execute(const std::shared_ptr<UpdateDeltaTimeCommandRequest>& request) {
    if (!PlaybackModel) return Failure();
    PlaybackModel->SetFirstDeltaTime(request->Epoch);
    PlaybackModel->SetLastDeltaTime(request->End);
    PlaybackModel->SetDuration(SecondsBetween(request->Epoch, request->End));
    if (!SessionModel || !SessionModel->SessionInfo()) {
        engine::Log::Error("{0}: the session model holds no session information", ToString());
        // No answer, as for any caller; ending here keeps the command from being held forever.
        return End();
    }
    const StreamFeeds::SessionInfo* info = SessionModel->SessionInfo().get();
    engine::DateTime start = StreamFeeds::SessionInfoExtensions::StartDateUtc(info);
    engine::DateTime end = StreamFeeds::SessionInfoExtensions::EndDateUtc(info);
    double planned = SecondsBetween(start, end);
    // The planned end is counted from the first delta: a session planned from 10:00 to 12:00 with
    // its first delta at 10:10 gives 7200 - 600 = 6600 s. A first delta before the start counts as
    // 0 passed, not as a negative value.
    double passed = std::max(0.0, SecondsBetween(start, PlaybackModel->GetFirstDeltaTime()));
    PlaybackModel->SetEndTime(planned - passed);
    PlaybackModel->SetLastUpdated(WallClock::Now());
    Result();
}

} // namespace Korvane
