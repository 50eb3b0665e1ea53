// Session helpers shared by launch, shut-down and the session initialisation.
#pragma once

namespace Korvane {

class PlaybackModel;

class SessionUtil {
public:
    // Forgets the previous session's playback history: the largest travelled time and the timeline
    // events. Nothing for no model.
    static void Forget(PlaybackModel* playbackModel);
};

} // namespace Korvane
