// The position cell: classification position, driver and team, and whether the car is on track, in
// the pit lane, stopped or retired, or has just gained or lost places (shown for 2 s of playback time).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"

namespace Korvane::Timing {

// A cell stamped with the playback time of its last update.
class TimeSensitiveDataVO : public ValueObject {
public:
    double Timestamp() const { return _timestamp; }
    // Whether the last change of Timestamp went backwards.
    bool IsRewind = false;

    TimeSensitiveDataVO& SetTimestamp(double value);

protected:
    TimeSensitiveDataVO() = default;
    virtual void TimeChanged() = 0;

private:
    double _timestamp = 0;
};

class PositionVO : public ValueObjectOf<PositionVO, TimeSensitiveDataVO> {
public:
    static constexpr double POSITION_CHANGED_LIFETIME = 2.0;

    engine::Event<PositionState> OnPositionStateChanged;
    engine::Event<PositionState> OnOnTrackPositionStateChanged;
    engine::Event<int> OnPositionLabelChanged;
    engine::Event<int> OnPositionChangeChanged;
    engine::Event<engine::Color32> OnTeamColourChanged;
    engine::Event<const std::string&> OnDriverLabelChanged;
    engine::Event<const std::string&> OnDriverFullNameChanged;
    engine::Event<const std::string&> OnTeamNameChanged;
    engine::Event<const std::string&> OnRacingNumberChanged;

    PositionState GetPositionState() const { return _positionState; }
    PositionState PreviousState() const { return _previousState; }
    PositionState OnTrackPositionState() const { return _onTrackPositionState; }
    int PositionLabel() const { return _positionLabel; }
    int PositionChange() const { return _positionChange; }
    engine::Color32 TeamColor() const { return _teamColor; }
    const std::string& DriverLabel() const { return _driverLabel; }
    const std::string& DriverFullName() const { return _driverFullName; }
    const std::string& TeamName() const { return _teamName; }
    const std::string& HeadshotUrl() const { return _headshotUrl; }
    const std::string& RacingNumber() const { return _racingNumber; }

    // The remembered change while it is still shown, else 0.
    int GetPositionChanged() const;
    bool IsOnTrack() const;

    PositionVO& SetPositionState(PositionState value);
    PositionVO& SetOnTrackPositionState(PositionState value);
    // Stamps the playback time, then stores the label (updating the change memory first).
    PositionVO& SetPositionLabel(int value, double timestamp);
    PositionVO& SetPositionChange(int value);
    PositionVO& SetTeamColor(engine::Color32 value);
    // An empty stored label is always replaced, with an event.
    PositionVO& SetDriverLabel(std::string_view value);
    PositionVO& SetDriverFullName(std::string_view value);
    PositionVO& SetTeamName(std::string_view value);
    PositionVO& SetHeadShotUrl(std::string_view value);
    // Raises on every call.
    PositionVO& SetRacingNumber(std::string_view value);

    // The line is always given (rows without a line are skipped).
    static PositionState GetState(const PositionVO* position, const StreamFeeds::DriverLine* dto,
                                  bool considerPosChange);

protected:
    void TimeChanged() override {}

private:
    PositionVO& SetPositionLabel(int value);
    bool HasPosChanged() const { return lastPositionChangedTimestamp - Timestamp() >= 0; }

    PositionState _positionState = PositionState::Unknown;
    PositionState _previousState = PositionState::Unknown;
    PositionState _onTrackPositionState = PositionState::Unknown;
    int _positionLabel = 0;
    int _positionChange = 0;
    engine::Color32 _teamColor{};
    std::string _driverLabel;
    std::string _driverFullName;
    std::string _teamName;
    std::string _headshotUrl;
    std::string _racingNumber;
    int lastPositionChangedValue = 0;
    double lastPositionChangedTimestamp = 0;
};

using PositionVOPtr = std::shared_ptr<PositionVO>;

} // namespace Korvane::Timing
