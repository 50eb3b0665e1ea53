// The session clock: play state, current time within the stored feed and the session's timeline
// events. A singleton of the application context. Main thread only.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/mvc/Model.h"
#include "playback/PlayState.h"

#include <memory>
#include <vector>

namespace Korvane {

class TimelineEventVO;

class PlaybackModel : public Quillory::Velloch::Framework::Model {
public:
    using EventList = std::vector<std::shared_ptr<TimelineEventVO>>;

    Korvane::PlayState PlayState() const { return _playState; }
    PlaybackModel& SetPlayState(Korvane::PlayState value);

    double CurrentTime() const { return _currentTime; }
    // Stores, moves MaxTravelledTime and sends CurrentTimeChangedMessage.
    PlaybackModel& SetCurrentTime(double seconds);

    engine::DateTime FirstDeltaTime() const { return _firstDeltaTime; }
    double MaxTravelledTime() const { return _maxTravelledTime; }
    void ResetMaxTravelledTime() { _maxTravelledTime = 0; }

    EventList Events;
    EventList RaceControlEvents;

    engine::Event<Korvane::PlayState> OnPlayStateChanged;
    engine::Event<double> OnCurrentTimeChanged;

private:
    Korvane::PlayState _playState = Korvane::PlayState::Stopped;
    double _currentTime = 0;
    double _maxTravelledTime = 0;
    engine::DateTime _firstDeltaTime = engine::DateTime::MaxValue();
};

} // namespace Korvane
