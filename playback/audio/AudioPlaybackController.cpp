/*
 * Moves the selected item between its play states and counts its progress in a routine.
 * StartPlaying only launches the routine, which sets Playing itself; pausing and stopping end the
 * routine before they change the state. Pausing keeps the progress, so the next start counts on
 * from it, while StopPlaying sets it to 0.
 */
#include "playback/audio/AudioPlaybackController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace Korvane::Audio {

void AudioPlaybackController::StartPlaying() {
    auto* runner = RoutineRunner();
    const auto item = ViewData();
    if (!item || !runner || item->GetPlayingState() == PlayingState::Playing) return;
    playingRoutine = runner->RunThread(PlayingRoutine());
}

void AudioPlaybackController::PausePlaying() {
    const auto item = ViewData();
    if (!item || item->GetPlayingState() != PlayingState::Playing) return;
    StopPlayingRoutine();
    item->SetPlayingState(PlayingState::Paused);
}

void AudioPlaybackController::StopPlaying() {
    const auto item = ViewData();
    if (!item || item->GetPlayingState() == PlayingState::Stopped) return;
    StopPlayingRoutine();
    item->SetPlayingState(PlayingState::Stopped);
    item->SetPlayProgress(0);
}

void AudioPlaybackController::SetSeek(float position, std::int64_t totalDuration) {
    if (const auto item = ViewData()) item->SetSeekPosition(position, totalDuration);
}

void AudioPlaybackController::ClearSeek() {
    // An empty position marks that no seek is wanted; AudioPlayer passes nothing to the output for
    // it.
    if (const auto item = ViewData()) item->SetSeekPosition(std::nullopt, 0);
}

void AudioPlaybackController::StopPlayingRoutine() {
    if (auto* runner = RoutineRunner(); runner && playingRoutine) runner->StopThread(playingRoutine);
    playingRoutine = {};
}

engine::Routine AudioPlaybackController::PlayingRoutine() {
    // The item is held for the routine's life: the selection may move on while it runs.
    const auto item = ViewData();
    if (!item) co_return;
    item->SetPlayingState(PlayingState::Playing);
    while (item->GetPlayingState() == PlayingState::Playing) {
        co_await engine::NextFrame{};
        // The state can change during the wait; without this test a frame's time would be added to
        // an item no longer playing.
        if (item->GetPlayingState() != PlayingState::Playing) break;
        item->SetPlayProgress(item->PlayProgress() + engine::Time::deltaTime());
        // A 10 s clip at 9.99 s stops after a frame of 0.02 s. An item without a clip has no
        // length to reach, so its progress grows until its state changes.
        if (item->Clip() && item->PlayProgress() >= item->Clip()->length()) StopPlaying();
    }
}

} // namespace Korvane::Audio
