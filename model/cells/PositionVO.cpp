/*
 * Keeps a driver's position cell up to date and derives the state it shows. A timed label update
 * stamps the playback time first, which decides IsRewind, and then compares the old and new
 * labels. A change is remembered with an expiry time, which later reads test against the cell's
 * own timestamp, so it runs out only as that timestamp advances.
 */
#include "model/cells/PositionVO.h"

namespace Korvane::Timing {

TimeSensitiveDataVO& TimeSensitiveDataVO::SetTimestamp(double value) {
    const double previous = _timestamp;
    // An equal timestamp leaves IsRewind as it was, so a second update at the same moment is
    // treated like the first.
    if (!Change(_timestamp, value)) return *this;
    IsRewind = value < previous;
    TimeChanged();
    return *this;
}

int PositionVO::GetPositionChanged() const {
    return HasPosChanged() ? lastPositionChangedValue : 0;
}

bool PositionVO::IsOnTrack() const {
    switch (_positionState) {
    case PositionState::PitIn:
    case PositionState::KO:
    case PositionState::Stopped:
    case PositionState::Retired:
        return false;
    default:
        return true;
    }
}

PositionVO& PositionVO::SetPositionState(PositionState value) {
    const PositionState previous = _positionState;
    if (!Change(_positionState, value)) return *this;
    // Stored before the event, so listeners can read both the old and the new state.
    _previousState = previous;
    OnPositionStateChanged.Invoke(value);
    return *this;
}

PositionVO& PositionVO::SetOnTrackPositionState(PositionState value) {
    Change(_onTrackPositionState, value, OnOnTrackPositionStateChanged);
    return *this;
}

PositionVO& PositionVO::SetPositionLabel(int value, double timestamp) {
    // Must come first: the label update reads IsRewind and Timestamp, which this call sets.
    SetTimestamp(timestamp);
    return SetPositionLabel(value);
}

PositionVO& PositionVO::SetPositionLabel(int value) {
    if (!IsRewind && _positionLabel != 0) {
        // Positive means places gained: from 5 to 3 gives 2. Repeating the same label gives 0,
        // which resets PositionChange but leaves the remembered change running.
        const int change = _positionLabel - value;
        SetPositionChange(change);
        if (change != 0) {
            lastPositionChangedValue = change;
            // A change at time 100 is shown up to and including 102.
            lastPositionChangedTimestamp = Timestamp() + POSITION_CHANGED_LIFETIME;
        }
    } else {
        // A seek backwards (or the first label) ends any shown change.
        SetPositionChange(0);
        lastPositionChangedTimestamp = 0;
    }
    // Stored last because the code above needs the old label; listeners of the change event
    // therefore still read the old one.
    Change(_positionLabel, value, OnPositionLabelChanged);
    return *this;
}

PositionVO& PositionVO::SetPositionChange(int value) {
    Change(_positionChange, value, OnPositionChangeChanged);
    return *this;
}

PositionVO& PositionVO::SetTeamColor(engine::Color32 value) {
    if (value.r == _teamColor.r && value.g == _teamColor.g && value.b == _teamColor.b &&
        value.a == _teamColor.a)
        return *this;
    _teamColor = value;
    OnTeamColourChanged.Invoke(value);
    return *this;
}

PositionVO& PositionVO::SetDriverLabel(std::string_view value) {
    if (!_driverLabel.empty() && _driverLabel == value) return *this;
    _driverLabel.assign(value);
    OnDriverLabelChanged.Invoke(_driverLabel);
    return *this;
}

PositionVO& PositionVO::SetDriverFullName(std::string_view value) {
    Change(_driverFullName, value, OnDriverFullNameChanged);
    return *this;
}

PositionVO& PositionVO::SetTeamName(std::string_view value) {
    Change(_teamName, value, OnTeamNameChanged);
    return *this;
}

PositionVO& PositionVO::SetHeadShotUrl(std::string_view value) {
    Change(_headshotUrl, value);
    return *this;
}

PositionVO& PositionVO::SetRacingNumber(std::string_view value) {
    Change(_racingNumber, value);
    OnRacingNumberChanged.Invoke(_racingNumber);
    return *this;
}

PositionState PositionVO::GetState(const PositionVO* position, const StreamFeeds::DriverLine* dto,
                                   bool considerPosChange) {
    int shown = 0;
    if (considerPosChange && position && position->HasPosChanged())
        shown = position->lastPositionChangedValue;
    if (!dto) return PositionState::Hidden;
    if (!dto->ShowPosition) return PositionState::Hidden;
    if (dto->Retired) return PositionState::Retired;
    if (dto->Stopped) return PositionState::Stopped;
    // Retired and stopped outrank a change of places, which in turn outranks the pit: a car that
    // gained two places and then pitted shows PositionsGained until the change expires, then Pit.
    if (shown > 0) return PositionState::PositionsGained;
    if (shown < 0) return PositionState::PositionsLost;
    if (dto->InPit) return PositionState::Pit;
    if (dto->PitOut) return PositionState::PitOut;
    return PositionState::OnTrack;
}

} // namespace Korvane::Timing
