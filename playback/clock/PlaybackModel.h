#pragma once
// The session clock: play state, current time within the stored feed, the span of the stored data,
// the extrapolated live edge and the furthest time reached. Only PlaybackController moves the clock;
// the clock commands write the data span. Main thread only.
//
// Times named seconds are seconds since the epoch of the stored feed.

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "playback/clock/PlayState.h"
#include "playback/clock/WallClock.h"

#include <memory>
#include <vector>

namespace Korvane {

class TimelineEventVO;
using TimelineEventList = std::vector<std::shared_ptr<TimelineEventVO>>;

class PlaybackModel : public Framework::Model {
public:
    static constexpr PlayState DEFAULT_PLAY_STATE = PlayState::Stopped;
    static constexpr PlayState DEFAULT_PREVIOUS_PLAY_STATE = PlayState::Stopped;
    static inline const engine::DateTime DEFAULT_FIRST_DELTA_TIME = engine::DateTime::MaxValue();
    static inline const engine::DateTime DEFAULT_LAST_DELTA_TIME = engine::DateTime::MinValue();
    static constexpr double DEFAULT_DURATION = 0;
    static constexpr double DEFAULT_CURRENT_TIME = 0;
    static constexpr double DEFAULT_END_TIME = 0;
    static inline const engine::DateTime DEFAULT_LAST_UPDATED = engine::DateTime::MinValue();

    PlaybackModel();

    PlayState GetPlayState() const { return _playState; }
    PlayState GetPreviousPlayState() const { return _previousPlayState; }
    engine::DateTime GetFirstDeltaTime() const { return _firstDeltaTime; }
    engine::DateTime GetLastDeltaTime() const { return _lastDeltaTime; }
    double GetDuration() const { return _duration; }
    double GetCurrentTime() const { return _currentTime; }
    double GetMaxTravelledTime() const { return _maxTravelledTime; }
    double GetEndTime() const { return _endTime; }
    engine::DateTime GetLastUpdated() const { return _lastUpdated; }

    // Derived values, computed on every read.
    engine::TimeSpan DeltaSpan() const { return _lastDeltaTime - _firstDeltaTime; }
    double TimeSinceLastUpdate() const;
    double DurationToLive() const { return _duration + TimeSinceLastUpdate(); }
    double SafeEndTime() const;
    double RevealdTime() const;
    static constexpr double BufferLength() { return 4; }

    PlaybackModel& SetPlayState(PlayState value);
    PlaybackModel& SetPreviousPlayState(PlayState value);
    // One-way: only an earlier first time, only a later last time, unless forced. No event.
    PlaybackModel& SetFirstDeltaTime(engine::DateTime value, bool forceUpdate = false);
    PlaybackModel& SetLastDeltaTime(engine::DateTime value, bool forceUpdate = false);
    // The property assignments: the one-way rule, then always the event with the stored value.
    void AssignFirstDeltaTime(engine::DateTime value);
    void AssignLastDeltaTime(engine::DateTime value);
    PlaybackModel& SetDuration(double value);
    PlaybackModel& SetEndTime(double value);
    // Stores the time, then sends CurrentTimeChangedMessage (its handlers run first), then the event.
    PlaybackModel& SetCurrentTime(double value);
    PlaybackModel& SetMaxTravelledTime(double value);
    PlaybackModel& ResetMaxTravelledTime();
    PlaybackModel& SetLastUpdated(engine::DateTime value);

    void SendCurrentTimeChangedMessage(double currentTime);

    void DispatchOnPlayStateChanged(PlayState value) { OnPlayStateChanged.Invoke(value); }
    void DispatchOnFirstDeltaTimeChanged(engine::DateTime value) { OnFirstDeltaTimeChanged.Invoke(value); }
    void DispatchOnLastDeltaTimeChanged(engine::DateTime value) { OnLastDeltaTimeChanged.Invoke(value); }
    void DispatchOnDurationChanged(double value) { OnDurationChanged.Invoke(value); }
    void DispatchOnEndTimeChanged(double value) { OnEndTimeChanged.Invoke(value); }
    void DispatchOnCurrentTimeChanged(double value) { OnCurrentTimeChanged.Invoke(value); }
    void DispatchOnBufferLengthChanged(double value) { OnBufferLengthChanged.Invoke(value); }

    // Every field back to its default through the setters; the travelled time and the lists stay.
    void Init();
    using Model::Dispose;

    engine::Event<PlayState> OnPlayStateChanged;
    engine::Event<engine::DateTime> OnFirstDeltaTimeChanged;
    engine::Event<engine::DateTime> OnLastDeltaTimeChanged;
    engine::Event<double> OnDurationChanged;
    engine::Event<double> OnEndTimeChanged;
    engine::Event<double> OnCurrentTimeChanged;
    engine::Event<double> OnBufferLengthChanged;

    std::shared_ptr<TimelineEventList> Events;
    std::shared_ptr<TimelineEventList> RaceControlEvents;

protected:
    void Dispose(bool disposing) override;

private:
    PlayState _playState = DEFAULT_PLAY_STATE;
    PlayState _previousPlayState = DEFAULT_PREVIOUS_PLAY_STATE;
    engine::DateTime _firstDeltaTime = DEFAULT_FIRST_DELTA_TIME;
    engine::DateTime _lastDeltaTime = DEFAULT_LAST_DELTA_TIME;
    double _duration = DEFAULT_DURATION;
    double _currentTime = DEFAULT_CURRENT_TIME;
    double _maxTravelledTime = 0;
    double _endTime = DEFAULT_END_TIME;
    engine::DateTime _lastUpdated = DEFAULT_LAST_UPDATED;
};

} // namespace Korvane
