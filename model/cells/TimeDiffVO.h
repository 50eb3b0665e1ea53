// Difference cells: a time cell whose text is a signed difference between two drivers, with its own
// faster-or-slower state beside the inherited time state.
#pragma once

#include "model/cells/TimeVO.h"

namespace Korvane::Timing {

class TimeDiffVO : public TimeVO {
public:
    // The difference state; the inherited TimeState pair stays reachable as TimeVO::OnStateChanged.
    engine::Event<DataOffsetState> OnStateChanged;
    engine::Event<const TimeVOPtr&> OnTimeChanged;
    engine::Event<const TimeVOPtr&> OnTime2Changed;

    using TimeVO::SetState;
    DataOffsetState State() const { return _state; }
    TimeDiffVO& SetState(DataOffsetState value) {
        Change(_state, value, OnStateChanged);
        return *this;
    }

    const TimeVOPtr& Time() const { return _time; }
    const TimeVOPtr& Time2() const { return _time2; }
    TimeDiffVO& SetTime(const TimeVOPtr& value) {
        Change(_time, value, OnTimeChanged);
        return *this;
    }
    TimeDiffVO& SetTime2(const TimeVOPtr& value) {
        Change(_time2, value, OnTime2Changed);
        return *this;
    }

private:
    TimeVOPtr _time;
    TimeVOPtr _time2;
    DataOffsetState _state = DataOffsetState::Unknown;
};

class LapTimeDiffVO : public ValueObjectOf<LapTimeDiffVO, TimeDiffVO> {};
class BestLapTimeDiffVO : public ValueObjectOf<BestLapTimeDiffVO, TimeDiffVO> {};
class IntervalDiffVO : public ValueObjectOf<IntervalDiffVO, TimeDiffVO> {};
// Not final: the team-coloured sector cell of the circuit map derives from it.
class SectorTimeDiffVO : public ValueObjectOf<SectorTimeDiffVO, TimeDiffVO> {};

} // namespace Korvane::Timing
