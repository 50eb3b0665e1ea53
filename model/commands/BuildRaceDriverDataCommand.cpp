/*
 * Supplies the gap, interval, background and separator for race rows, and the gap and interval for
 * practice rows. Each override casts the general line to the type of its session and takes the
 * text from there; a line of another type gives no gap and leaves the interval untouched. Interval
 * texts end in SetIntervalText, which the qualifying rows use as well.
 */
#include "model/commands/BuildRaceDriverDataCommand.h"

#include "feed/topics/DriverPracticeLine.h"
#include "feed/topics/DriverRaceLine.h"
#include "model/DriverTimeUtils.h"

namespace Korvane::Timing {

using namespace StreamFeeds;

void SetIntervalText(DriverDataVO& row, const DriverLine& dto, std::string_view text) {
    // Offers the row's present cell for reuse, then sets text before state, because GetState is
    // given the cell.
    auto cell = IntervalVO::GetInstance(row.Interval());
    cell->SetText(DriverTimeUtils::GapText(text));
    cell->SetState(IntervalVO::GetState(cell.get(), &dto));
    row.SetInterval(cell);
}

RowList BuildRaceDriverDataCommand::GetSeparators() {
    // One holder for the process: every race page shares it.
    static const CellHolderPtr topTen = CellHolder::InstanceOf(KOSeparatorLineVO::InstanceOf());
    // An order of 10.5 sorts the line between orders 10 and 11.
    topTen->Value()->SetOrder(INDEX_TOP_TEN);
    return {topTen};
}

void BuildRaceDriverDataCommand::UpdateBackgroundVO(DriverDataVO& row, const DriverLine& dto) {
    UpdateCommonBackground(row, dto, false, false);
}

const std::string* BuildRaceDriverDataCommand::GetGapTime(const DriverLine& dto) const {
    auto* race = dynamic_cast<const DriverRaceLine*>(&dto);
    return race ? &race->GapToLeader : nullptr;
}

void BuildRaceDriverDataCommand::UpdateInterval(DriverDataVO& row, const DriverLine& dto) {
    auto* race = dynamic_cast<const DriverRaceLine*>(&dto);
    if (!race) return;
    // Without an interval the cell is still written, from an empty text, so an old value does not
    // stay.
    SetIntervalText(row, dto,
                    race->IntervalToPositionAhead ? std::string_view(race->IntervalToPositionAhead->Value)
                                                  : std::string_view());
}

const std::string* BuildPracticeDriverDataCommand::GetGapTime(const DriverLine& dto) const {
    auto* practice = dynamic_cast<const DriverPracticeLine*>(&dto);
    return practice ? &practice->TimeDiffToFastest : nullptr;
}

void BuildPracticeDriverDataCommand::UpdateInterval(DriverDataVO& row, const DriverLine& dto) {
    if (auto* practice = dynamic_cast<const DriverPracticeLine*>(&dto))
        SetIntervalText(row, dto, practice->TimeDiffToPositionAhead);
}

} // namespace Korvane::Timing
