/*
 * Holds the clock's values behind chainable setters and extrapolates the live edge from the stored
 * duration and the wall time since the last update. A changed current time first raises the
 * furthest time reached, then goes out as a message and as an event; an unchanged one does
 * nothing. Init and Dispose reset through the same setters, so listeners hear of a changed play
 * state, duration, current time or end time.
 */
#include "playback/clock/PlaybackModel.h"

#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/clock/CurrentTimeChangedMessage.h"

#include <algorithm>

namespace Korvane {

using Messaging::SendUsing;

PlaybackModel::PlaybackModel()
    : Events(std::make_shared<TimelineEventList>())
    , RaceControlEvents(std::make_shared<TimelineEventList>()) {}

double PlaybackModel::TimeSinceLastUpdate() const {
    return (WallClock::Now() - _lastUpdated).TotalSeconds();
}

// With a duration of 100 updated 5 seconds ago the live edge is 105: an end time of 103 gives 105,
// one of 110 gives 110.
double PlaybackModel::SafeEndTime() const {
    return std::max(DurationToLive(), _endTime);
}

// Moving back from 50 to 30 still gives 50.
double PlaybackModel::RevealdTime() const {
    return std::max(_currentTime, _maxTravelledTime);
}

PlaybackModel& PlaybackModel::SetPlayState(PlayState value) {
    Change(_playState, value, OnPlayStateChanged);
    return *this;
}

PlaybackModel& PlaybackModel::SetPreviousPlayState(PlayState value) {
    _previousPlayState = value;
    return *this;
}

PlaybackModel& PlaybackModel::SetFirstDeltaTime(engine::DateTime value, bool forceUpdate) {
    // The defaults are the extremes (the first time at the maximum, the last at the minimum), so
    // the first real value passes the comparison.
    if (forceUpdate || value < _firstDeltaTime) _firstDeltaTime = value;
    return *this;
}

PlaybackModel& PlaybackModel::SetLastDeltaTime(engine::DateTime value, bool forceUpdate) {
    if (forceUpdate || value > _lastDeltaTime) _lastDeltaTime = value;
    return *this;
}

void PlaybackModel::AssignFirstDeltaTime(engine::DateTime value) {
    SetFirstDeltaTime(value);
    DispatchOnFirstDeltaTimeChanged(_firstDeltaTime);
}

void PlaybackModel::AssignLastDeltaTime(engine::DateTime value) {
    SetLastDeltaTime(value);
    DispatchOnLastDeltaTimeChanged(_lastDeltaTime);
}

PlaybackModel& PlaybackModel::SetDuration(double value) {
    Change(_duration, value, OnDurationChanged);
    return *this;
}

PlaybackModel& PlaybackModel::SetEndTime(double value) {
    Change(_endTime, value, OnEndTimeChanged);
    return *this;
}

PlaybackModel& PlaybackModel::SetCurrentTime(double value) {
    if (!Change(_currentTime, value)) return *this;
    // Raised before the message and the event, so their handlers already read the new furthest
    // time.
    SetMaxTravelledTime(value);
    SendCurrentTimeChangedMessage(value);
    DispatchOnCurrentTimeChanged(value);
    return *this;
}

PlaybackModel& PlaybackModel::SetMaxTravelledTime(double value) {
    _maxTravelledTime = std::max(value, _maxTravelledTime);
    return *this;
}

PlaybackModel& PlaybackModel::ResetMaxTravelledTime() {
    _maxTravelledTime = 0;
    return *this;
}

PlaybackModel& PlaybackModel::SetLastUpdated(engine::DateTime value) {
    _lastUpdated = value;
    return *this;
}

void PlaybackModel::SendCurrentTimeChangedMessage(double currentTime) {
    SendUsing(CurrentTimeChangedMessage::InstanceOf()->SetCurrentTime(currentTime), Dispatcher);
}

void PlaybackModel::Init() {
    SetPlayState(DEFAULT_PLAY_STATE);
    SetPreviousPlayState(DEFAULT_PREVIOUS_PLAY_STATE);
    // Forced, because the one-way rule would refuse a return to the extremes.
    SetFirstDeltaTime(DEFAULT_FIRST_DELTA_TIME, true);
    SetLastDeltaTime(DEFAULT_LAST_DELTA_TIME, true);
    SetDuration(DEFAULT_DURATION);
    SetCurrentTime(DEFAULT_CURRENT_TIME);
    SetEndTime(DEFAULT_END_TIME);
    SetLastUpdated(DEFAULT_LAST_UPDATED);
}

void PlaybackModel::Dispose(bool disposing) {
    Model::Dispose(disposing);
    Init();
}

} // namespace Korvane
