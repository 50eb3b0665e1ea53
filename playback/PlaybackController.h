// Runs the session clock kept in PlaybackModel, the only part that moves it: while playing it steps the
// current time with the wall clock every 1/30 s, holds a live session 4 s behind the extrapolated live
// edge (Buffering and back), and takes pause, play, scrubbing, seeks and lap or qualifying-part jumps,
// clamped to the data that exist. A singleton of the root context. Main thread only.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"
#include "feed/streaming/IOmbrixService.h"
#include "feed/streaming/KeyframeLoadedMessage.h"
#include "framework/Framework.h"
#include "framework/contexts/IRunner.h"
#include "framework/mvc/Controller.h"
#include "model/SessionModel.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/clock/PlaybackRequests.h"

#include <memory>
#include <optional>

namespace Korvane {

class PlaybackController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(Runner, PlaybackModel, SessionModel, Service),
                      VELLOCH_HANDLERS(HandleKeyframe, HandleSetPlayState,
                                       HandleOnCurrentLapAndSessionPartChange))

public:
    PlaybackController();

    void Begin() override;
    void AddListeners() { AddListeners(PlaybackModel); }
    void AddListeners(const std::shared_ptr<Korvane::PlaybackModel>& model);
    void RemoveListeners() { RemoveListeners(PlaybackModel); }
    void RemoveListeners(const std::shared_ptr<Korvane::PlaybackModel>& model);
    void Dispose() { RemoveListeners(); }

    void StartPlayback();
    void StopPlayback();
    void TogglePlayPause();
    void SetCurrentTime(float value);
    void StartScrubbing();
    void StopScrubbing();
    void UpdatePlayState(PlayState playState);
    void Play() { UpdateEpoch(); }
    void Pause() { UpdateElapsed(); }
    void JumpToSeekPosition();

    bool GetShouldBuffer() const;
    float ClampedCurrentTime(float value) const;
    void StepTime();
    void BufferIfRequired();
    void PlayIfBufferedEnough();
    void UpdateEpoch();
    void UpdateElapsed();

    bool IsRunning() const { return static_cast<bool>(updateTimeThread); }

    engine::Ref<Contexts::IRunner> Runner;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<StreamFeeds::IOmbrixService> Service;

private:
    void HandleKeyframe(const StreamFeeds::KeyframeLoadedMessage& message);
    void HandleSetPlayState(const SetPlayStateMessage& message);
    void HandleOnCurrentLapAndSessionPartChange(
        const Application::Data::Accordion::Messages::UpdateCurrentLapAndSessionPartMessage& message);
    void HandlePlaybackModelOnPlayStateChanged(PlayState state);

    engine::Routine UpdateTimeThread();
    std::optional<double> FindJumpTarget(int lapOrSessionNumber) const;
    bool IsFinished() const;

    engine::DateTime epoch;
    engine::TimeSpan elapsed;
    engine::RoutineHandle updateTimeThread;
    const engine::WaitForSeconds WAIT_DELAY;
    const engine::EndOfFrame END_OF_FRAME;
};

} // namespace Korvane
