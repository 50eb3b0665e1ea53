/*
 * Moves the playback clock once a snapshot is in, by trying again in each frame's Update until the
 * context, both models and a current snapshot are there; from then on the hook returns at once.
 */
#include "app/Seek.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/TimelineEventVO.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"

namespace app {

namespace {

void RebuildTimeline(Korvane::PlaybackController& controller) {
    Messaging::SendUsing(Korvane::RebuildSessionAsItHappenedEvents::InstanceOf(), controller.Dispatcher);
}

} // namespace

bool SeekWhenReady(const StreamFeeds::OmbrixModel& snapshots, Korvane::PlaybackController& controller,
                   double seconds) {
    if (!snapshots.Current()) return false;
    RebuildTimeline(controller);
    controller.SetCurrentTime(static_cast<float>(seconds));
    // Sent a second time because the first rebuild went out while the clock still had its old
    // time.
    RebuildTimeline(controller);
    return true;
}

SeekOnFirstSnapshot::SeekOnFirstSnapshot(double seconds)
    : seconds_(seconds)
    , hook_(engine::PlayerLoop::AddHook(engine::FramePhase::Update, [this] { Try(); })) {}

void SeekOnFirstSnapshot::Try() {
    if (done_) return;
    Korvane::ApplicationContext* context = Korvane::ShellScenes::Context();
    if (!context) return;
    auto snapshots = context->Get<StreamFeeds::OmbrixModel>();
    auto controller = context->Get<Korvane::PlaybackController>();
    // The null checks must come before the dereferences, and the seek itself comes last, so done_
    // is set only after the clock has really moved.
    if (!snapshots || !controller || !SeekWhenReady(*snapshots, *controller, seconds_)) return;
    done_ = true;
    engine::Log::Info("timing: the clock moved to {0:F0} s", seconds_);
}

} // namespace app
