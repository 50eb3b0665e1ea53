/*
 * Keeps the shown and previous text of a time cell and derives the state of each kind of time
 * cell. Each GetState is a chain of tests in which the first match wins, so moving a test changes
 * which state prevails. Most of them read the cell's text to decide on Hidden, so the text has to
 * be set before the state is asked for. The GetState functions store nothing.
 */
#include "model/cells/TimeVO.h"

#include "feed/topics/DriverQualifyingLine.h"
#include "feed/topics/DriverRaceLine.h"

#include <algorithm>

namespace Korvane::Timing {

using namespace StreamFeeds;
using cell_detail::KnockedOut;

TimeVO& TimeVO::SetState(TimeState value) {
    Change(_state, value, OnStateChanged);
    return *this;
}

TimeVO& TimeVO::SetText(std::string_view value) {
    // An equal text must stop here, or repeating a time would push it into PreviousText and lose
    // the real previous one.
    if (_text == value) return *this;
    // The old text becomes the previous one without a copy: the buffers trade places.
    if (_previousText != _text) {
        // With text "B" and previous "A", setting "C" first gives previous "B" and text "A", then
        // text "C". While OnPreviousTextChanged runs, Text() still answers "A"; a listener that
        // needs both should wait for OnTextChanged.
        std::swap(_previousText, _text);
        OnPreviousTextChanged.Invoke(_previousText);
    }
    _text.assign(value);
    OnTextChanged.Invoke(_text);
    return *this;
}

TimeVO& TimeVO::SetPreviousText(std::string_view value) {
    Change(_previousText, value, OnPreviousTextChanged);
    return *this;
}

TimeState LapTimeVO::GetState(const TimeVO* lapTime, const DriverLine* dto) {
    if (!dto) return TimeState::Hidden;
    if (KnockedOut(dto)) return TimeState::KnockedOut;
    // These car states come before the test for an empty text, so a car in the pit shows InPit
    // even without a lap time. PitOut comes after it and needs a time to be shown.
    if (dto->Retired) return TimeState::Retired;
    if (dto->Stopped) return TimeState::Stopped;
    if (dto->InPit) return TimeState::InPit;
    if (IsEmptyCell(lapTime)) return TimeState::Hidden;
    if (dto->PitOut) return TimeState::PitOut;
    if (const auto& last = dto->LastLapTime) {
        if (last->OverallFastest) return TimeState::OverallBest;
        if (last->PersonalFastest) return TimeState::PersonalBest;
    }
    // Without a fastest flag, the finished lap decides whether the time is current or Expired.
    return DriverLineExtensions::FinishedLap(dto) ? TimeState::Default : TimeState::Expired;
}

SectorTimeVO& SectorTimeVO::SetSegmentVO(SegmentListPtr list) {
    Change(_segmentVOs, std::move(list), OnSegmentDataChanged);
    return *this;
}

SectorTimeVO& SectorTimeVO::AppendSegment(const SegmentVOHolderPtr& holder) {
    if (!_segmentVOs || !holder) return *this;
    // Compares pointers, not contents: the same holder is refused, while another holder with an
    // equal segment is added.
    if (std::find(_segmentVOs->begin(), _segmentVOs->end(), holder) != _segmentVOs->end()) return *this;
    // Replaces whatever the holder had before it joins the list, so a reader of the list finds a
    // segment already in place.
    holder->SetValue(SegmentVO::InstanceOf());
    _segmentVOs->push_back(holder);
    return *this;
}

TimeState SectorTimeVO::GetState(const TimeVO* sectorTime, const DriverLine* dto,
                                 const DriverLineSector* sector, bool expired) {
    if (KnockedOut(dto)) return TimeState::KnockedOut;
    if (IsEmptyCell(sectorTime)) return TimeState::Hidden;
    if (sector && sector->Stopped) return TimeState::Stopped;
    // Both fastest flags come before expired, so an expired sector time that was fastest keeps its
    // colour.
    if (sector && sector->OverallFastest) return TimeState::OverallBest;
    if (sector && sector->PersonalFastest) return TimeState::PersonalBest;
    return expired ? TimeState::Expired : TimeState::Default;
}

namespace {
// Rank 1 is the overall best, rank 3 a personal best, and 0 or less means no rank and gives
// Default.
TimeState ByRank(int rank) {
    if (rank == 1) return TimeState::OverallBest;
    if (rank > 1) return TimeState::PersonalBest;
    return TimeState::Default;
}
} // namespace

TimeState BestLapTimeVO::GetState(const DriverLine* driverLine, const TimeVO* bestLapTime,
                                  const TimingStats::LineEntry* dto) {
    // The type of the line tells qualifying apart; a null line counts as not qualifying. Only in
    // qualifying does being knocked out matter here, and there the car's place on the board serves
    // as the rank.
    const bool qualifying = dynamic_cast<const DriverQualifyingLine*>(driverLine) != nullptr;
    if (qualifying && KnockedOut(driverLine)) return TimeState::KnockedOut;
    if (IsEmptyCell(bestLapTime)) return TimeState::Hidden;
    if (qualifying) return ByRank(driverLine->Line);
    if (!dto || !dto->PersonalBestLapTime) return TimeState::Default;
    // A missing position becomes 0, which ByRank turns into Default.
    return ByRank(dto->PersonalBestLapTime->Position.value_or(0));
}

TimeState BestSectorTimeVO::GetState(const DriverLine* dto, const TimeVO* bestSectorTime,
                                     const TimingStats::PositionEntry* bestSector) {
    if (KnockedOut(dto)) return TimeState::KnockedOut;
    if (IsEmptyCell(bestSectorTime)) return TimeState::Hidden;
    if (bestSector && bestSector->Position) {
        if (*bestSector->Position == 1) return TimeState::OverallBest;
        if (*bestSector->Position > 1) return TimeState::PersonalBest;
    }
    return TimeState::Default;
}

TimeState GapVO::GetState(const TimeVO* gap, const DriverLine* dto, const DriverLine* selectedDto) {
    if (!dto) return TimeState::Hidden;
    if (KnockedOut(dto)) return TimeState::KnockedOut;
    if (IsEmptyCell(gap)) return TimeState::Hidden;
    if (dto == selectedDto || (!selectedDto && dto->Line == 1)) return TimeState::Leader;
    return TimeState::Default;
}

TimeState IntervalVO::GetState(const TimeVO* interval, const DriverLine* dto) {
    if (!dto) return TimeState::Hidden;
    // Unlike the gap, the interval of a knocked-out car disappears instead of taking the
    // KnockedOut look.
    if (KnockedOut(dto)) return TimeState::Hidden;
    if (IsEmptyCell(interval)) return TimeState::Hidden;
    if (dto->Line == 1) return TimeState::Leader;
    // Only a race line has the catching flag; a line of any other type falls through to Default.
    if (auto race = dynamic_cast<const DriverRaceLine*>(dto))
        if (race->IntervalToPositionAhead && race->IntervalToPositionAhead->Catching)
            return TimeState::Catching;
    return TimeState::Default;
}

TimingValueFlags SegmentVO::GetState(TimingValueFlags status) {
    // Compared as a whole number, not flag by flag: 2050 lies between two listed values and still
    // gives None.
    switch (static_cast<int32_t>(status)) {
    case 2049:
        return TimingValueFlags::PersonalFastest;
    case 2051:
        return TimingValueFlags::OverallFastest;
    case 2052:
        return TimingValueFlags::Stopped;
    case 2048:
        return TimingValueFlags::Calculated;
    default:
        return TimingValueFlags::None;
    }
}

} // namespace Korvane::Timing
