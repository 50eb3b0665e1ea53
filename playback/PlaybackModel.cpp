/*
 * Stores a new state or time before telling listeners, so that one reading the model from its
 * handler finds the new value.
 */
#include "playback/PlaybackModel.h"

#include "framework/messages/IMessageExtensions.h"
#include "playback/CurrentTimeChangedMessage.h"

#include <algorithm>

namespace Korvane {

PlaybackModel& PlaybackModel::SetPlayState(Korvane::PlayState value) {
    // Setting the present state again raises no event.
    if (value == _playState) return *this;
    _playState = value;
    OnPlayStateChanged.Invoke(value);
    return *this;
}

PlaybackModel& PlaybackModel::SetCurrentTime(double seconds) {
    _currentTime = seconds;
    // Going back leaves the maximum alone: 50 s followed by 20 s keeps 50.
    _maxTravelledTime = std::max(_maxTravelledTime, seconds);
    OnCurrentTimeChanged.Invoke(seconds);
    SendUsing(CurrentTimeChangedMessage::InstanceOf()->SetCurrentTime(seconds), Dispatcher);
    return *this;
}

} // namespace Korvane
