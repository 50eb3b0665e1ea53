// --seek: moves the playback clock to a time of the session once the first snapshot is in, through
// the playback controller as the scrubber does.
#pragma once

#include "engine/core/PlayerLoop.h"
#include "feed/streaming/OmbrixModel.h"
#include "playback/PlaybackController.h"

namespace app {

// With a current snapshot: the timeline events are rebuilt around the move, as for a scrub, and the
// clock is set; true then. False while no snapshot is in.
bool SeekWhenReady(const StreamFeeds::OmbrixModel& snapshots, Korvane::PlaybackController& controller,
                   double seconds);

// Tries every frame, from the root context's models, until the seek is done.
class SeekOnFirstSnapshot {
public:
    explicit SeekOnFirstSnapshot(double seconds);
    bool Done() const { return done_; }

private:
    void Try();

    double seconds_;
    bool done_ = false;
    engine::PlayerLoop::Hook hook_;
};

} // namespace app
