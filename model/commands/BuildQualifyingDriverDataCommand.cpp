/*
 * Fills the cells of a driver row that depend on the qualifying part and supplies the lines shown
 * between rows. Part() turns the snapshot's session part into an index from 0, which picks the
 * entry for gap, interval and best lap out of per-part arrays. GetDangerZoneRange works out which
 * lines drop out, and both the row background and the separator positions rest on it. The snapshot
 * is read anew at each call; only the separator holders last between calls.
 */
#include "model/commands/BuildQualifyingDriverDataCommand.h"

#include "feed/topics/DriverQualifyingLine.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "model/DriverTimeUtils.h"
#include "model/commands/BuildRaceDriverDataCommand.h"

namespace Korvane::Timing {

using namespace StreamFeeds;

namespace {

// Makes the holder on the first call only; later calls drop the value passed in and just move the
// existing one. The order is set each time because it depends on the number of drivers.
CellHolderPtr Separator(CellHolderPtr& holder, ValueObjectPtr value, float order) {
    if (!holder) holder = CellHolder::InstanceOf(std::move(value));
    holder->Value()->SetOrder(order);
    return holder;
}

// Null for a part outside the array, and also for an empty slot inside it, so callers need one
// check for both.
template <class E> const E* PartEntry(const StreamLibrary::Array<std::shared_ptr<E>>& array, int part) {
    if (part < 0 || part >= static_cast<int>(array.size())) return nullptr;
    return array[static_cast<std::size_t>(part)].get();
}

} // namespace

int BuildQualifyingDriverDataCommand::Part() const {
    const OmbrixData2* keyframe = Keyframe();
    // Without a qualifying page the first part is assumed. A session part of 0 gives -1, which the
    // range checks in PartEntry and GetDangerZoneRange turn into "no entry" and "no range".
    return keyframe && keyframe->TimingDataQualifying ? keyframe->TimingDataQualifying->SessionPart - 1 : 0;
}

int BuildQualifyingDriverDataCommand::Drivers() const {
    const OmbrixData2* keyframe = Keyframe();
    return keyframe && keyframe->TimingDataQualifying
               ? static_cast<int>(keyframe->TimingDataQualifying->Lines.size())
               : 0;
}

std::optional<Quillory::Common::Util::Range<int>>
BuildQualifyingDriverDataCommand::GetDangerZoneRange(int part, int drivers) const {
    // With 20 drivers and zones of 5, 5 and 0, part 0 gives 15 to 20. Part 1 starts from the
    // minimum of part 0 and gives 10 to 15. Part 2 has no zone and gives no range.
    const int zone = part >= 0 && part < static_cast<int>(dangerZones.size())
                         ? dangerZones[static_cast<std::size_t>(part)]
                         : 0;
    if (zone <= 0) return std::nullopt;
    int maximum = drivers;
    if (part > 0)
        if (auto previous = GetDangerZoneRange(part - 1, drivers)) maximum = previous->Minimum;
    return Quillory::Common::Util::Range<int>{maximum - zone, maximum};
}

int BuildQualifyingDriverDataCommand::DangerLineIndex(int part) const {
    auto range = GetDangerZoneRange(part, Drivers());
    return range ? range->Minimum : -1;
}

bool BuildQualifyingDriverDataCommand::InDangerTime() const {
    // There is no lower bound, so this still holds when the remaining time has reached zero.
    return SessionModel && SessionModel->Remaining().TotalSeconds() < Korvane::SessionConstants::DANGER_TIME;
}

bool BuildQualifyingDriverDataCommand::InDanger(const DriverLine& dto) const {
    if (!InDangerTime()) return false;
    auto range = GetDangerZoneRange(Part(), Drivers());
    // Line counts from 1 and the range from 0, hence the subtraction.
    return range && range->ContainsValue(dto.Line - 1);
}

RowList BuildQualifyingDriverDataCommand::GetSeparators() {
    // Static, so every command of this class shares the same three holders.
    static CellHolderPtr danger, firstKnockOut, secondKnockOut;
    const int part = Part();
    RowList separators;
    // The added half puts a separator between two whole orders: with 20 drivers, index 15 becomes
    // 15.5, between 15 and 16.
    if (InDangerTime() && (part == 0 || part == 1))
        separators.push_back(Separator(danger, DangerZoneSeparatorLineVO::InstanceOf(),
                                       static_cast<float>(DangerLineIndex(part)) + 0.5f));
    if (part == 1 || part == 2)
        separators.push_back(Separator(firstKnockOut, KOSeparatorLineVO::InstanceOf(),
                                       static_cast<float>(DangerLineIndex(0)) + 0.5f));
    // In part 1 the danger line and the second knock-out line would have the same order, so only
    // one of them is shown, depending on the time left. In part 2 both knock-out lines stay.
    const bool secondShown = part == 2 || (part == 1 && !InDangerTime());
    if (secondShown)
        separators.push_back(Separator(secondKnockOut, KOSeparatorLineVO::InstanceOf(),
                                       static_cast<float>(DangerLineIndex(1)) + 0.5f));
    return separators;
}

void BuildQualifyingDriverDataCommand::UpdateBackgroundVO(DriverDataVO& row, const DriverLine& dto) {
    auto* qualifying = dynamic_cast<const DriverQualifyingLine*>(&dto);
    if (!qualifying) return UpdateCommonBackground(row, dto, false, false);
    UpdateCommonBackground(row, dto, InDanger(dto), qualifying->KnockedOut);
}

const std::string* BuildQualifyingDriverDataCommand::GetGapTime(const DriverLine& dto) const {
    auto* qualifying = dynamic_cast<const DriverQualifyingLine*>(&dto);
    const auto* stat = qualifying ? PartEntry(qualifying->Stats, Part()) : nullptr;
    return stat ? &stat->TimeDiffToFastest : nullptr;
}

void BuildQualifyingDriverDataCommand::UpdateInterval(DriverDataVO& row, const DriverLine& dto) {
    auto* qualifying = dynamic_cast<const DriverQualifyingLine*>(&dto);
    if (!qualifying) return;
    const auto* stat = PartEntry(qualifying->Stats, Part());
    // A missing entry still writes the cell, with empty text as input, so the interval of an
    // earlier part does not linger.
    SetIntervalText(row, dto, stat ? std::string_view(stat->TimeDifftoPositionAhead) : std::string_view());
}

void BuildQualifyingDriverDataCommand::UpdateBestLapTime(DriverDataVO& row,
                                                         const TimingStats::LineEntry* stats,
                                                         const DriverLine* line,
                                                         const TimingStats::LineEntry*,
                                                         const DriverLine* selectedLine) {
    auto* qualifying = dynamic_cast<const DriverQualifyingLine*>(line);
    if (!stats || !qualifying) return;
    auto cell = BestLapTimeVO::GetInstance(row.BestLapTime());
    const int part = Part();
    std::string text;
    if (!qualifying->KnockedOut) {
        const auto* mine = PartEntry(qualifying->BestLapTimes, part);
        auto* selected = dynamic_cast<const DriverQualifyingLine*>(selectedLine);
        // The selected car shows its own time, the others their difference to it. If the selected
        // car has no entry for this part, the text stays empty.
        if (mine && selected && selected != qualifying) {
            const auto* theirs = PartEntry(selected->BestLapTimes, part);
            text = theirs ? DriverTimeUtils::TimeDiff(mine->Value, theirs->Value, true) : std::string();
        } else if (mine) {
            text = mine->Value;
        }
    } else {
        // Walks back from the current part to the latest one with a time. In part 2, a car that
        // went out in part 0 has nothing at 2 and 1, so its time from 0 is shown.
        for (int p = part; p >= 0; --p)
            if (const auto* best = PartEntry(qualifying->BestLapTimes, p); best && !best->Value.empty()) {
                text = best->Value;
                break;
            }
    }
    cell->SetText(text);
    // GetState is handed the cell, so the new text has to be in it by now.
    cell->SetState(BestLapTimeVO::GetState(line, cell.get(), stats));
    row.SetBestLapTime(cell);
}

} // namespace Korvane::Timing
