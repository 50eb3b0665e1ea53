// Time cells: the last lap, sector times (with their mini-sectors), best lap, best sectors, gap and
// interval. Each class's GetState turns the car's timing line into a TimeState.
#pragma once

#include "engine/core/Event.h"
#include "feed/topics/DriverLineSector.h"
#include "feed/topics/TimingStats.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"
#include "model/cells/SegmentVO.h"

#include <vector>

namespace Korvane::Timing {

class TimeVO : public ValueObject {
public:
    engine::Event<TimeState> OnStateChanged;
    engine::Event<const std::string&> OnTextChanged;
    engine::Event<const std::string&> OnPreviousTextChanged;

    TimeState State() const { return _state; }
    const std::string& Text() const { return _text; }
    const std::string& PreviousText() const { return _previousText; }

    virtual TimeVO& SetState(TimeState value);
    // A changed text first moves the shown text into PreviousText.
    TimeVO& SetText(std::string_view value);
    TimeVO& SetPreviousText(std::string_view value);

protected:
    TimeVO() = default;

private:
    TimeState _state = TimeState::Default;
    std::string _text;
    std::string _previousText;
};

using TimeVOPtr = std::shared_ptr<TimeVO>;

class LapTimeVO : public ValueObjectOf<LapTimeVO, TimeVO> {
public:
    static TimeState GetState(const TimeVO* lapTime, const StreamFeeds::DriverLine* dto);
};

class SectorTimeVO : public ValueObjectOf<SectorTimeVO, TimeVO> {
public:
    using SegmentList = std::vector<SegmentVOHolderPtr>;
    using SegmentListPtr = std::shared_ptr<SegmentList>;

    engine::Event<const SegmentListPtr&> OnSegmentDataChanged;

    const SegmentListPtr& SegmentVOs() const { return _segmentVOs; }
    // Raises only for another list object; the segments report their own changes.
    SectorTimeVO& SetSegmentVO(SegmentListPtr list);
    // Gives the holder a new segment and appends it, unless there is no list or it is already in it.
    SectorTimeVO& AppendSegment(const SegmentVOHolderPtr& holder);

    static TimeState GetState(const TimeVO* sectorTime, const StreamFeeds::DriverLine* dto,
                              const StreamFeeds::DriverLineSector* sector, bool expired);

private:
    SegmentListPtr _segmentVOs;
};

class BestLapTimeVO : public ValueObjectOf<BestLapTimeVO, TimeVO> {
public:
    static TimeState GetState(const StreamFeeds::DriverLine* driverLine, const TimeVO* bestLapTime,
                              const StreamFeeds::TimingStats::LineEntry* dto);
};

class BestSectorTimeVO : public ValueObjectOf<BestSectorTimeVO, TimeVO> {
public:
    static TimeState GetState(const StreamFeeds::DriverLine* dto, const TimeVO* bestSectorTime,
                              const StreamFeeds::TimingStats::PositionEntry* bestSector);
};

class GapVO : public ValueObjectOf<GapVO, TimeVO> {
public:
    static TimeState GetState(const TimeVO* gap, const StreamFeeds::DriverLine* dto,
                              const StreamFeeds::DriverLine* selectedDto);
};

class IntervalVO : public ValueObjectOf<IntervalVO, TimeVO> {
public:
    static TimeState GetState(const TimeVO* interval, const StreamFeeds::DriverLine* dto);
};

// Absent, or no text.
inline bool IsEmptyCell(const TimeVO* cell) {
    return !cell || cell->Text().empty();
}

} // namespace Korvane::Timing
