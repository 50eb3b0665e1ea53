#pragma once
// The play, pause, stop and seek transitions of the item a subclass plays (team radio, commentary), and
// the routine that counts the seconds played, one frame at a time, and stops a clip at its length. The
// player turns the item's state into output calls. Main thread only.

#include "engine/core/Routine.h"
#include "framework/Framework.h"
#include "framework/contexts/IRunner.h"
#include "framework/mvc/Controller.h"
#include "playback/audio/IAudioViewData.h"

#include <memory>
#include <optional>

namespace Korvane::Audio {

class AudioPlaybackController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller)

public:
    // The item to play, or none.
    virtual std::shared_ptr<IAudioViewData> ViewData() const = 0;
    virtual Contexts::IRunner* RoutineRunner() const = 0;

    virtual void PausePlaying();
    virtual void StartPlaying();
    virtual void StopPlaying();
    virtual void SetSeek(float position) { SetSeek(position, 0); }
    virtual void SetSeek(float position, std::int64_t totalDuration);
    virtual void ClearSeek();

    bool IsPlayingRoutineRunning() const { return static_cast<bool>(playingRoutine); }

private:
    engine::Routine PlayingRoutine();
    void StopPlayingRoutine();

    engine::RoutineHandle playingRoutine;
};

} // namespace Korvane::Audio
