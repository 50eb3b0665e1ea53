// Derives the race state from each snapshot (race control flags first, then the track status) and,
// in qualifying, from the remaining time; builds the scrubber's timeline events on request.
#pragma once

#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "feed/streaming/IOmbrixService.h"
#include "framework/Framework.h"
#include "model/RaceStateModel.h"
#include "model/SessionModel.h"
#include "model/TimelineEventVO.h"
#include "playback/clock/PlaybackModel.h"

namespace Korvane {

class RaceStateController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(SessionModel, RaceStateModel),
                      VELLOCH_OPTIONAL(Runner, PlaybackModel, Service),
                      VELLOCH_HANDLERS(HandleCurrentDeltaChangedMessage,
                                       HandleRebuildSessionAsItHappenedEvents))

public:
    static constexpr double RemainingTimeWarningDisplayDuration = 3.0;
    static constexpr const char* SprintQualifyingIdentifier = "Sprint";
    const engine::TimeSpan RemainingTimeWarningTreshold = engine::TimeSpan::FromMinutes(2);

    void Begin() override;
    void End() override;

    // The steps of a snapshot, for callers that hold one.
    void Update(const StreamFeeds::OmbrixData2& snapshot);
    // The session-ending rule on a new remaining time.
    void HandleRemainingChanged(engine::TimeSpan remaining);

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::RaceStateModel> RaceStateModel;
    engine::Ref<Contexts::IRunner> Runner;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<StreamFeeds::IOmbrixService> Service;

private:
    void HandleCurrentDeltaChangedMessage(const StreamFeeds::CurrentDeltaChangedMessage& message);
    void HandleRebuildSessionAsItHappenedEvents(const RebuildSessionAsItHappenedEvents& message);
    bool UpdateFromFlags(const StreamFeeds::OmbrixData2& snapshot);
    void UpdateFromTrackStatus(const StreamFeeds::OmbrixData2& snapshot);
    engine::Routine EndSessionEnding();
    void RebuildLive();
    void RebuildReplay();

    engine::ListenerToken remainingToken;
};

} // namespace Korvane
