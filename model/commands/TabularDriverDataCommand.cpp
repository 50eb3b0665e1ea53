/*
 * Fills the text and state of the grid cells from one snapshot, updating the cells already in the
 * row. For each row the selected driver is looked up first, because many cells show a difference
 * from that driver instead of their own value. The timing line comes next, then the statistics,
 * then the tyres; some later cells read what earlier steps stored. Once the rows are sorted, a
 * second pass adds up the intervals between two selected drivers. Formatted speeds and tyre texts
 * are kept in caches shared by the command's instances.
 */
#include "model/commands/TabularDriverDataCommand.h"

#include "engine/core/Log.h"
#include "feed/topics/DriverRaceLine.h"
#include "feed/topics/SpeedTrapNames.h"
#include "feed/topics/TyreStintExtensions.h"
#include "model/DriverTimeUtils.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace Korvane::Timing {

using namespace StreamFeeds;

namespace {

// Indexed by sector in the sector speed methods: 0 reads I1, 1 reads I2 and 2 reads FL.
constexpr std::string_view TrapNames[] = {"I1", "I2", "FL", "ST"};
const std::string ComponentsBundle = "Components";

// The typed setter of sector n's holder (0 to 2).
template <class Cell>
DriverDataVO& SetBySector(DriverDataVO& row, int n, Cell cell, DriverDataVO& (DriverDataVO::*first)(Cell),
                          DriverDataVO& (DriverDataVO::*second)(Cell), DriverDataVO& (DriverDataVO::*third)(Cell)) {
    // The three setters share a signature, so one is picked by pointer to member. An n other than
    // 0 or 1 takes the third.
    return (row.*(n == 0 ? first : n == 1 ? second : third))(std::move(cell));
}

// Texts already formatted. Speeds are keyed by the raw text and whether a plus sign was requested,
// tyre texts by the number of laps. The stored texts contain localised words, so they keep their
// language until ClearTextCaches runs.
struct TextCaches {
    std::map<std::pair<std::string, bool>, std::string, std::less<>> speeds;
    std::unordered_map<int, std::string> tyreStartLaps;
};
TextCaches& Caches() {
    static TextCaches caches;
    return caches;
}

// A string with static lifetime, so that functions can return it by reference and the conditional
// expressions below can bind to it without a copy.
const std::string Empty;

// A holder whose value is empty or not a B hands a null pointer to GetInstance. The holder itself
// must exist.
template <class C, class B> std::shared_ptr<C> CellOf(const CellHolderPtr& holder) {
    return C::GetInstance(std::dynamic_pointer_cast<B>(holder->Value()));
}

// Null both for a sector beyond the list and for an empty slot in it, so callers need one check.
const DriverLineSector* SectorOf(const DriverLine& line, int n) {
    return n < static_cast<int>(line.Sectors.size()) ? line.Sectors[static_cast<std::size_t>(n)].get()
                                                     : nullptr;
}

const DriverLineStat* SpeedOf(const DriverLine& line, std::string_view trap) {
    const auto* found = line.Speeds.Find(trap);
    return found ? found->get() : nullptr;
}

const TimingStats::PositionEntry* BestSectorOf(const TimingStats::LineEntry& stats, int n) {
    return n < static_cast<int>(stats.BestSectors.size())
               ? stats.BestSectors[static_cast<std::size_t>(n)].get()
               : nullptr;
}

const TimingStats::PositionEntry* BestSpeedOf(const TimingStats::LineEntry& stats, std::string_view trap) {
    const auto* found = stats.BestSpeeds.Find(trap);
    return found ? found->get() : nullptr;
}

} // namespace

// FormatSpeed and FormatTyreStartLaps return references into these maps, so no such reference may
// be kept across this call.
void TabularDriverDataCommand::ClearTextCaches() {
    Caches().speeds.clear();
    Caches().tyreStartLaps.clear();
}

// The separators are inserted after the call that makes them has succeeded. If it throws, the
// failure is logged and the list is returned empty.
RowListPtr TabularDriverDataCommand::GetDefaultDriverDataList() {
    auto list = std::make_shared<RowList>();
    try {
        RowList separators = GetSeparators();
        list->insert(list->end(), separators.begin(), separators.end());
    } catch (const std::exception&) {
        engine::Log::Error("[{0}] AddSeparators", ToString());
    }
    return list;
}

std::string TabularDriverDataCommand::LocaliseText(const std::string& key) const {
    return LocalisationController ? LocalisationController->LocaliseString(key, ComponentsBundle)
                                  : std::string();
}

void TabularDriverDataCommand::UpdateDriver(DriverDataVO& driverData) {
    // Looked up again for each row. These are plain pointers into the request's snapshot, so
    // resetting them first keeps a pointer from an earlier snapshot from surviving when nothing is
    // selected.
    _selectedLine = nullptr;
    _selectedStats = nullptr;
    if (DriverDataModel)
        if (auto selected = DriverDataModel->GetSelectedDriver())
            if (auto* row = dynamic_cast<DriverDataVO*>(selected->Value().get())) {
                _selectedLine = GetTimingLine(row->RacingNumber());
                _selectedStats = GetTimingStats(row->RacingNumber());
            }
    const DriverLine* line = GetTimingLine(driverData.RacingNumber());
    if (line) UpdateLine(driverData, *line);
    // Statistics without a timing line are ignored, because the cell states below are derived from
    // the line too.
    if (const auto* stats = GetTimingStats(driverData.RacingNumber()); stats && line)
        UpdateStats(driverData, *stats, *line);
    if (line) {
        // Before the stints: their tyre age is the row's, whatever the history's last entry says.
        UpdateTyreHistory(driverData, GetTimingStints(driverData.RacingNumber()), *line);
        UpdateStints(driverData, GetTimingStints(driverData.RacingNumber()), *line);
    }
}

void TabularDriverDataCommand::UpdateTyreHistory(
    DriverDataVO& row, const StreamLibrary::Array<std::shared_ptr<TimingAppLine::TyreStint>>* stints,
    const DriverLine& line) {
    if (!IsActiveColumn(ColumnName::TyreHistory)) return;
    const std::size_t n = stints ? stints->size() : 0;
    const auto& history = row.TyreHistoryStints();
    bool changed = history.size() != n;
    // After a seek back the surplus is cut from the end: with four entries shown and two stints in
    // the snapshot, entries 2 and 3 go.
    if (history.size() > n) row.RemoveTyreHistoryStints(n, history.size() - n);
    // Each stint is filled into a scratch entry first: an unchanged stint keeps its entry and
    // allocates nothing.
    static thread_local auto scratch = TyreHistoryStintVO::InstanceOf();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& feed = (*stints)[i];
        // A new scratch is needed when the last one was handed to the row. An empty stint also
        // gets a new one, so it stays blank instead of repeating its predecessor's values.
        if (!scratch || !feed) scratch = TyreHistoryStintVO::InstanceOf();
        if (feed) scratch->Fill(*feed, &line);
        if (i < history.size() && history[i]->Equals(*scratch)) continue;
        changed = true;
        // A changed stint removes its entry and those behind it, since new entries can only be
        // added at the end. The stints that follow are then added in turn, which keeps the entry
        // index equal to the stint index.
        if (i < history.size()) row.RemoveTyreHistoryStints(i, history.size() - i);
        // Ownership passes to the row and the scratch becomes null. Keeping the pointer would let
        // the next stint overwrite the entry just added.
        row.AddTyreHistoryStint(std::exchange(scratch, nullptr));
    }
    // One notification after the loop covers the whole change, and an unchanged history sends
    // none.
    if (changed) row.NotifyTyreHistoryChanged();
}

void TabularDriverDataCommand::UpdateAcrossRows(const RowList& rows) {
    if (!DriverDataModel) return;
    // Play moves the clock a frame at a time; a longer step is a seek, after which the texts of
    // before it say nothing about the change.
    constexpr double MaxPlayStepSeconds = 5;
    // Without a playback model the time is 0 on each build, so no step looks like a seek.
    const double now = PlaybackModel ? PlaybackModel->GetCurrentTime() : 0;
    const auto last = DriverDataModel->RowsTime();
    // The distance counts in both directions: from 100, a build at 104 is play, while 106 or 94 is
    // a jump. The first build has no earlier time and is not a jump.
    const bool jumped = last && std::abs(now - *last) > MaxPlayStepSeconds;
    DriverDataModel->SetRowsTime(now);
    for (const CellHolderPtr& holder : rows)
        if (auto* row = holder ? dynamic_cast<DriverDataVO*>(holder->Value().get()) : nullptr)
            UpdateIntervalDiff(*row, rows, jumped);
}

void TabularDriverDataCommand::UpdateLine(DriverDataVO& row, const DriverLine& dto) {
    // A line for another car leaves the row untouched, its order included.
    if (row.RacingNumber() != dto.RacingNumber) return;
    // The order is set whatever the columns are, because the sort and the interval difference
    // depend on it.
    row.SetOrder(dto.Line);
    UpdatePositionVO(row, dto);
    UpdateBackgroundVO(row, dto);
    if (IsActiveColumn({ColumnName::LapTime, ColumnName::Telemetry})) UpdateLapTime(row, dto);
    if (IsActiveColumn(
            {ColumnName::SectorTime, ColumnName::SectorsCombinedTime, ColumnName::SectorSegmentTime})) {
        for (int n = 0; n < 3; ++n)
            UpdateSectorTime(row, n, dto);
        // Follows the three sector cells, which it collects from the row; run earlier, it would
        // pick up the previous ones.
        if (IsActiveColumn(ColumnName::SectorsCombinedTime)) UpdateCombinedSectorTime(row);
    }
    if (IsActiveColumn(ColumnName::SectorSpeed))
        for (int n = 0; n < 3; ++n)
            UpdateSectorSpeed(row, n, dto);
    if (IsActiveColumn(ColumnName::TopSpeed)) UpdateSpeedTrapSpeed(row, dto);
    if (IsActiveColumn(ColumnName::PitStopCount)) {
        // The text goes in before the state because GetState is given the cell. The other cells
        // filled here follow the same order.
        auto cell = CellOf<PitStopCountVO, CountVO>(row._pitStopCount2);
        cell->SetText(dto.NumberOfPitStops);
        cell->SetState(PitStopCountVO::GetState(cell.get(), &dto));
        row.SetPitStopCount(cell);
    }
    if (IsActiveColumn(ColumnName::LapCount)) {
        auto cell = CellOf<LapCountVO, CountVO>(row._lapCount2);
        cell->SetText(dto.NumberOfLaps);
        cell->SetState(LapCountVO::GetState(cell.get(), &dto));
        row.SetLapCount(cell);
    }
    if (IsActiveColumn(ColumnName::GapTime)) {
        // The first call fills the gap relative to the selected driver, the second the driver's
        // own gap, which ignores the selection.
        UpdateGap(row, dto, false);
        UpdateGap(row, dto, true);
    }
    if (IsActiveColumn(ColumnName::IntervalTime)) UpdateInterval(row, dto);
    if (IsActiveColumn(ColumnName::PositionDelta)) UpdatePositionDelta(row, dto);
}

void TabularDriverDataCommand::UpdatePositionVO(DriverDataVO& row, const DriverLine& dto) {
    try {
        auto cell = PositionVO::GetInstance(row.Position());
        // A driver missing from the list keeps the label, names and colour already in the cell,
        // while the position is still updated.
        if (const Driver* driver = GetDriver(dto.RacingNumber)) {
            cell->SetDriverLabel(driver->Tla)
                .SetDriverFullName(driver->LastName)
                .SetTeamName(driver->TeamName)
                .SetTeamColor(TeamColourOf(*driver));
        }
        cell->SetPositionLabel(dto.Line, PlaybackModel ? PlaybackModel->GetCurrentTime() : 0.0);
        // Two states are derived from the same cell and line, differing in the last argument, so
        // both wait until the label is set.
        cell->SetPositionState(PositionVO::GetState(cell.get(), &dto, true));
        cell->SetOnTrackPositionState(PositionVO::GetState(cell.get(), &dto, false));
        if (const Driver* driver = GetDriver(dto.RacingNumber)) cell->SetRacingNumber(driver->RacingNumber);
        row.SetPosition(cell);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] UpdatePositionVO() Error={1}", ToString(), e.what());
    }
}

void TabularDriverDataCommand::UpdateCommonBackground(DriverDataVO& row, const DriverLine& dto,
                                                      bool dangerZone, bool knockedOut) {
    // The flags are stored before the state is derived from the cell. UpdateTopSpeed later reads
    // the knocked-out flag from this cell.
    auto cell = BackgroundVO::GetInstance(row.Background());
    cell->SetPositionLabel(dto.Line);
    cell->SetDangerZone(dangerZone).SetKnockedOut(knockedOut);
    cell->SetBackgroundState(BackgroundVO::GetState(cell.get()));
    row.SetBackground(cell);
}

void TabularDriverDataCommand::UpdateBackgroundVO(DriverDataVO& row, const DriverLine& dto) {
    UpdateCommonBackground(row, dto, false, false);
}

void TabularDriverDataCommand::UpdateLapTime(DriverDataVO& row, const DriverLine& dto) {
    auto cell = CellOf<LapTimeVO, TimeVO>(row._lapTime2);
    const std::string& mine = dto.LastLapTime ? dto.LastLapTime->Value : Empty;
    // The comparison is by address: both pointers come from the same snapshot, so an equal address
    // means the row is the selected driver's own, which shows its plain time.
    if (_selectedLine && _selectedLine != &dto)
        cell->SetText(DriverTimeUtils::TimeDiff(
            mine, _selectedLine->LastLapTime ? _selectedLine->LastLapTime->Value : Empty, true));
    else
        cell->SetText(mine);
    cell->SetState(LapTimeVO::GetState(cell.get(), &dto));
    row.SetLapTime(cell);
}

void TabularDriverDataCommand::UpdateSectorTime(DriverDataVO& row, int n, const DriverLine& dto) {
    CellHolder& holder = *(n == 0 ? row._sectorTime12 : n == 1 ? row._sectorTime22 : row._sectorTime32);
    auto cell = SectorTimeVO::GetInstance(std::dynamic_pointer_cast<TimeVO>(holder.Value()));
    const DriverLineSector* sector = SectorOf(dto, n);
    const std::string& mine = sector ? sector->Value : Empty;
    if (_selectedLine && _selectedLine != &dto) {
        const DriverLineSector* theirs = SectorOf(*_selectedLine, n);
        // If the selected driver lacks this sector the text is emptied. A missing time on the
        // row's own side is passed to TimeDiff as an empty text.
        cell->SetText(theirs ? DriverTimeUtils::TimeDiff(mine, theirs->Value, true) : std::string());
    } else {
        cell->SetText(mine);
    }
    cell->SetPreviousText(sector ? std::string_view(sector->PreviousValue) : std::string_view());
    if (!sector || sector->Segments.empty()) {
        // Drops the list of an earlier snapshot, so old segments do not stay beside a sector that
        // has none.
        cell->SetSegmentVO(nullptr);
    } else {
        auto list = cell->SegmentVOs() ? cell->SegmentVOs() : std::make_shared<SectorTimeVO::SegmentList>();
        const std::size_t count = sector->Segments.size();
        // Fewer segments than shown (a seek back): a shorter list, as a play to that time gives.
        if (list->size() > count)
            list = std::make_shared<SectorTimeVO::SegmentList>(list->begin(),
                                                              list->begin() + static_cast<std::ptrdiff_t>(count));
        // The list is attached before the loop, because AppendSegment adds through the cell while
        // the loop reads the same list by index.
        cell->SetSegmentVO(list);
        const bool statuses = IsActiveColumn(ColumnName::SectorSegmentTime);
        for (std::size_t i = 0; i < count; ++i) {
            // Existing holders are reused and the missing ones added: with five in the list and
            // eight segments, 5, 6 and 7 are new.
            if (list->size() < i + 1) cell->AppendSegment(std::make_shared<SegmentVOHolder>());
            const auto& segment = sector->Segments[i];
            // Without the segment column the number of holders still follows the snapshot, but
            // their statuses are not touched.
            if (statuses)
                (*list)[i]->Value()->SetStatus(segment ? SegmentVO::GetState(segment->Status)
                                                       : StreamFeeds::TimingValueFlags::None);
        }
    }
    // The last step for the cell, as the state is derived from the text and segments set above as
    // well as from the line.
    cell->SetState(
        SectorTimeVO::GetState(cell.get(), &dto, sector, DriverLineExtensions::SectorExpired(&dto, n)));
    SetBySector<TimeVOPtr>(row, n, cell, &DriverDataVO::SetSectorTime1, &DriverDataVO::SetSectorTime2,
                           &DriverDataVO::SetSectorTime3);
}

void TabularDriverDataCommand::UpdateCombinedSectorTime(DriverDataVO& row) {
    auto cell = SectorTimeVOCombined::GetInstance(row._sectorTimeCombined->Value());
    cell->SetSector1(row.SectorTime1()).SetSector2(row.SectorTime2()).SetSector3(row.SectorTime3());
    row.SetSectorTimeCombined(cell);
}

// Returns a reference into the cache. Adding to a std::map does not move its entries, so the
// reference holds until the cache is cleared. An empty text bypasses the cache.
const std::string& TabularDriverDataCommand::FormatSpeed(const std::string& text, bool sign) const {
    if (text.empty()) return Empty;
    auto& cache = Caches().speeds;
    auto key = std::make_pair(text, sign);
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    float value = 0;
    std::string formatted = text;
    // Text that is not a number is kept as it stands. With sign set, 12 becomes +12 followed by
    // the unit; 0 gets no plus, and a negative number brings its own minus.
    if (engine::TryParseFloat(text, value))
        formatted = engine::Format("{2}{0} {1}", value, LocaliseText("Components.Common.UOM.KPH"),
                                   sign && value > 0 ? "+" : "");
    return cache.emplace(std::move(key), std::move(formatted)).first->second;
}

std::string TabularDriverDataCommand::SpeedDifference(const std::string& mine,
                                                      const std::string& selected) const {
    float a = 0, b = 0;
    // Both speeds must be numbers, otherwise the cell is empty. With 310 here and 305 for the
    // selected driver, the difference 5 is shown as +5 and the unit.
    if (!engine::TryParseFloat(mine, a) || !engine::TryParseFloat(selected, b)) return {};
    return FormatSpeed(engine::Format("{0}", a - b), true);
}

void TabularDriverDataCommand::UpdateSectorSpeed(DriverDataVO& row, int n, const DriverLine& dto) {
    CellHolder& holder = *(n == 0 ? row._sectorSpeed12 : n == 1 ? row._sectorSpeed22 : row._sectorSpeed32);
    auto cell = SectorSpeedVO::GetInstance(std::dynamic_pointer_cast<SpeedVO>(holder.Value()));
    const DriverLineStat* stat = SpeedOf(dto, TrapNames[n]);
    const std::string& mine = stat ? stat->Value : Empty;
    // The selected driver's speed is read at the same trap, so the difference compares the same
    // point of the track.
    if (_selectedLine && _selectedLine != &dto) {
        const DriverLineStat* theirs = SpeedOf(*_selectedLine, TrapNames[n]);
        cell->SetText(SpeedDifference(mine, theirs ? theirs->Value : Empty));
    } else {
        cell->SetText(FormatSpeed(mine, false));
    }
    cell->SetState(SectorSpeedVO::GetState(cell.get(), &dto, SectorOf(dto, n), stat,
                                           DriverLineExtensions::SectorExpired(&dto, n)));
    SetBySector<SpeedVOPtr>(row, n, cell, &DriverDataVO::SetSectorSpeed1, &DriverDataVO::SetSectorSpeed2,
                            &DriverDataVO::SetSectorSpeed3);
}

void TabularDriverDataCommand::UpdateSpeedTrapSpeed(DriverDataVO& row, const DriverLine& dto) {
    auto cell = SpeedTrapVO::GetInstance(row.SpeedTrapSpeed());
    const DriverLineStat* stat = SpeedOf(dto, "ST");
    // Shown as the driver's own speed even while another driver is selected.
    cell->SetText(FormatSpeed(stat ? stat->Value : Empty, false));
    cell->SetState(SpeedTrapVO::GetState(&dto, stat));
    // The cell was changed in place, so it is stored again only when GetInstance returned a
    // different one.
    if (cell != row.SpeedTrapSpeed()) row.SetSpeedTrapSpeed(cell);
}

std::string TabularDriverDataCommand::GetGapTimeText(const DriverLine& dto, bool ignoreOffset) const {
    const std::string* t = GetGapTime(dto);
    if (!t) return {};
    // The driver's own gap is shown without a selection, on the selected row itself, or when the
    // caller asks to ignore the offset.
    if (!_selectedLine || _selectedLine == &dto || ignoreOffset) return DriverTimeUtils::GapText(*t);
    const std::string* theirs = GetGapTime(*_selectedLine);
    const std::string a = dto.Line == 1 ? std::string("0") : *t;
    const std::string b = _selectedLine->Line == 1 ? std::string("0") : (theirs ? *theirs : std::string());
    return DriverTimeUtils::TimeDiff(a, b, true);
}

void TabularDriverDataCommand::UpdateGap(DriverDataVO& row, const DriverLine& dto, bool ignoreOffset) {
    // The flag picks the holder here and the matching setter at the end; the two must stay in
    // step, or one gap would overwrite the other.
    CellHolder& holder = *(ignoreOffset ? row._driverGapTime : row._gap2);
    auto cell = GapVO::GetInstance(std::dynamic_pointer_cast<TimeVO>(holder.Value()));
    cell->SetText(GetGapTimeText(dto, ignoreOffset));
    cell->SetState(GapVO::GetState(cell.get(), &dto, _selectedLine));
    ignoreOffset ? row.SetDriverGapTime(cell) : row.SetGap(cell);
}

void TabularDriverDataCommand::UpdatePositionDelta(DriverDataVO& row, const DriverLine& dto) {
    auto cell = PositionDeltaVO::GetInstance(row.PositionDelta());
    const auto delta = GetPositionDelta(row.RacingNumber(), &dto);
    cell->SetText(PositionDeltaVO::GetText(delta).value_or(std::string_view()));
    cell->SetState(PositionDeltaVO::GetState(delta));
    row.SetPositionDelta(cell);
}

void TabularDriverDataCommand::UpdateStats(DriverDataVO& row, const TimingStats::LineEntry& stats,
                                           const DriverLine& line) {
    // Guards against statistics of another car, as UpdateLine does for the timing line.
    if (row.RacingNumber() != stats.RacingNumber) return;
    // Not tied to a column here, so a driver with statistics gets the trap speed even when the top
    // speed column is off.
    UpdateSpeedTrapSpeed(row, line);
    if (IsActiveColumn({ColumnName::BestLapTime, ColumnName::Telemetry}))
        UpdateBestLapTime(row, &stats, &line, _selectedStats, _selectedLine);
    if (IsActiveColumn(ColumnName::BestSectorTime))
        for (int n = 0; n < 3; ++n)
            UpdateBestSectorTime(row, n, stats, line);
    if (IsActiveColumn(ColumnName::BestSectorSpeed))
        for (int n = 0; n < 3; ++n)
            UpdateBestSectorSpeed(row, n, stats, line);
    if (IsActiveColumn(ColumnName::TopSpeed)) UpdateTopSpeed(row, stats, line);
}

void TabularDriverDataCommand::UpdateBestLapTime(DriverDataVO& row, const TimingStats::LineEntry* stats,
                                                 const DriverLine* line,
                                                 const TimingStats::LineEntry* selectedStats,
                                                 const DriverLine*) {
    auto cell = CellOf<BestLapTimeVO, TimeVO>(row._bestLapTime2);
    const std::string& mine = stats && stats->PersonalBestLapTime ? stats->PersonalBestLapTime->Value : Empty;
    // A difference needs the selected driver's line as well as statistics other than the row's
    // own. Otherwise the plain best lap is shown.
    if (_selectedLine && selectedStats && selectedStats != stats) {
        const std::string& theirs =
            selectedStats->PersonalBestLapTime ? selectedStats->PersonalBestLapTime->Value : Empty;
        cell->SetText(DriverTimeUtils::TimeDiff(mine, theirs, true));
    } else {
        cell->SetText(mine);
    }
    cell->SetState(BestLapTimeVO::GetState(line, cell.get(), stats));
    row.SetBestLapTime(cell);
}

void TabularDriverDataCommand::UpdateBestSectorTime(DriverDataVO& row, int n,
                                                    const TimingStats::LineEntry& stats,
                                                    const DriverLine& line) {
    CellHolder& holder = *(n == 0   ? row._bestSectorTime12
                           : n == 1 ? row._bestSectorTime22
                                    : row._bestSectorTime32);
    auto cell = BestSectorTimeVO::GetInstance(std::dynamic_pointer_cast<TimeVO>(holder.Value()));
    const TimingStats::PositionEntry* best = BestSectorOf(stats, n);
    const std::string& mine = best ? best->Value : Empty;
    // The selected driver's row is recognised by the address of its statistics. A selected driver
    // without this sector passes an empty text to TimeDiff.
    if (_selectedStats && _selectedStats != &stats) {
        const TimingStats::PositionEntry* theirs = BestSectorOf(*_selectedStats, n);
        cell->SetText(DriverTimeUtils::TimeDiff(mine, theirs ? theirs->Value : Empty, true));
    } else {
        cell->SetText(mine);
    }
    cell->SetState(BestSectorTimeVO::GetState(&line, cell.get(), best));
    SetBySector<TimeVOPtr>(row, n, cell, &DriverDataVO::SetBestSectorTime1, &DriverDataVO::SetBestSectorTime2,
                           &DriverDataVO::SetBestSectorTime3);
}

void TabularDriverDataCommand::UpdateBestSectorSpeed(DriverDataVO& row, int n,
                                                     const TimingStats::LineEntry& stats,
                                                     const DriverLine& line) {
    CellHolder& holder = *(n == 0   ? row._bestSectorSpeed12
                           : n == 1 ? row._bestSectorSpeed22
                                    : row._bestSectorSpeed32);
    auto cell = BestSectorSpeedVO::GetInstance(std::dynamic_pointer_cast<SpeedVO>(holder.Value()));
    // The best speeds are read with the same trap names as the current ones, so the cells of
    // sector n match.
    const TimingStats::PositionEntry* best = BestSpeedOf(stats, TrapNames[n]);
    const std::string& mine = best ? best->Value : Empty;
    if (_selectedStats && _selectedStats != &stats) {
        const TimingStats::PositionEntry* theirs = BestSpeedOf(*_selectedStats, TrapNames[n]);
        cell->SetText(SpeedDifference(mine, theirs ? theirs->Value : Empty));
    } else {
        cell->SetText(FormatSpeed(mine, false));
    }
    cell->SetState(BestSectorSpeedVO::GetState(&line, best));
    SetBySector<SpeedVOPtr>(row, n, cell, &DriverDataVO::SetBestSectorSpeed1, &DriverDataVO::SetBestSectorSpeed2,
                            &DriverDataVO::SetBestSectorSpeed3);
}

void TabularDriverDataCommand::UpdateTopSpeed(DriverDataVO& row, const TimingStats::LineEntry& stats,
                                              const DriverLine& line) {
    auto cell = CellOf<TopSpeedVO, SpeedVO>(row._topSpeed2);
    auto background = row.Background();
    // The flag is already this snapshot's, because UpdateLine fills the background before the
    // statistics are handled. A knocked-out driver shows the localised hyphen instead of a speed.
    if (background && background->KnockedOut()) {
        cell->SetText(LocaliseText("Components.Time.Override.Hyphen"));
    } else {
        // The same trap that supplies the best speed of sector 2. The selection does not change
        // this cell.
        const TimingStats::PositionEntry* best = BestSpeedOf(stats, "FL");
        cell->SetText(FormatSpeed(best ? best->Value : Empty, false));
    }
    cell->SetState(TopSpeedVO::GetState(&line, &stats));
    row.SetTopSpeed(cell);
}

const std::string& TabularDriverDataCommand::FormatTyreStartLaps(std::optional<int> laps) const {
    if (!laps) return Empty;
    auto& cache = Caches().tyreStartLaps;
    if (auto found = cache.find(*laps); found != cache.end()) return found->second;
    std::string text = std::to_string(*laps);
    if (LocalisationController) {
        // Picks the wording by count: 0 reads as new, 1 takes the singular, and 7 takes the
        // plural.
        const char* key = *laps == 0   ? "Components.Leaderboard.Column.Tyre.Laps.Start.New"
                          : *laps == 1 ? "Components.Leaderboard.Column.Tyre.Laps.Start.Lap"
                                       : "Components.Leaderboard.Column.Tyre.Laps.Start.Laps";
        const std::string pattern = LocaliseText(key);
        // If the pattern cannot be formatted, the text keeps the plain number set above. That
        // result is cached too, so the warning is not repeated for this number until the caches
        // are cleared.
        try {
            text = engine::Format(pattern, *laps);
        } catch (const std::exception&) {
            engine::Log::Warning("Tyre start-lap text \"{0}\" is not a format; the plain number is shown",
                                 pattern);
        }
    }
    return cache.emplace(*laps, std::move(text)).first->second;
}

void TabularDriverDataCommand::UpdateStints(
    DriverDataVO& row, const StreamLibrary::Array<std::shared_ptr<TimingAppLine::TyreStint>>* stints,
    const DriverLine& line) {
    try {
        const std::size_t n = stints ? stints->size() : 0;
        DriverDataVO::StintListPtr list;
        const auto& old = row.Stints();
        // An empty list already in the row is kept, so repeated builds without stints do not
        // allocate a new one.
        if (n == 0) {
            list = old && old->empty() ? old : std::make_shared<RowList>();
        } else if (old && old->size() == n) {
            // With an unchanged count, the list and its holders stay and their values are
            // replaced.
            list = old;
        } else {
            // A changed count gets a new list that shares the leading holders. From two stints to
            // three, both holders carry over and a third is added below; from four to two, the
            // first two remain.
            list = std::make_shared<RowList>();
            if (old)
                list->assign(old->begin(),
                             old->begin() + static_cast<std::ptrdiff_t>(std::min(n, old->size())));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const auto& feed = (*stints)[i];
            // The stint already shown is offered to GetInstance; a position new to the list has
            // none.
            ValueObjectPtr previous = i < list->size() ? (*list)[i]->Value() : nullptr;
            std::shared_ptr<StintVO> stint;
            // An empty stint leaves the value null but still takes its place, so later holders do
            // not shift.
            if (feed) {
                stint = StintVO::GetInstance(previous);
                stint->SetCompound(feed->Compound)
                    .SetTyreStart(FormatTyreStartLaps(feed->StartLaps))
                    .SetTyreTotal(TyreStintExtensions::GetTotalLaps(feed.get()))
                    .SetStintStart(TyreStintExtensions::GetStartLaps(feed.get()))
                    .SetStintLength(TyreStintExtensions::GetLapsInStint(feed.get()))
                    .SetLapTimeBest(feed->LapTime)
                    .SetRecordStatus(TyreStintExtensions::GetRecordStatus(feed.get()))
                    .SetUsed(TyreStintExtensions::IsUsed(feed.get()))
                    .SetState(StintVO::GetState(feed.get(), &line));
            }
            if (i < list->size())
                (*list)[i]->SetValue(stint);
            else
                list->push_back(CellHolder::InstanceOf(stint));
        }
        if (n > 0) {
            auto age = CellOf<TyreAgeVO, CountVO>(row._tyreAge2);
            // The age is that of the last stint, the tyres now on the car.
            age->SetText(TyreStintExtensions::GetTotalLaps((*stints)[n - 1].get()));
            age->SetState(TyreAgeVO::GetState(age.get(), &line));
            row.SetTyreAge(age);
        } else {
            // A time without stints (a seek back before the first) shows no age, as a play there does.
            row.SetTyreAge(nullptr);
        }
        row.SetStints(list);
        // Comes after the loop, so it is the value just filled in the last holder. Without stints
        // it is reset to null.
        row.SetCurrentStint(list->empty() ? nullptr : list->back()->Value());
    } catch (const std::exception& e) {
        engine::Log::Warning("{0}", e.what());
    }
}

// Both selected rows show the summed interval between them. It must run after the sort, since it
// walks the rows from one driver to the other and reads the intervals filled for this snapshot.
void TabularDriverDataCommand::UpdateIntervalDiff(DriverDataVO& row, const RowList& rows, bool jumped) {
    if (!IsActiveColumn(ColumnName::IntervalDiffrence) || !DriverDataModel) return;
    const RowList selection = DriverDataModel->SelectedDrivers();
    auto cell = CellOf<IntervalDiffVO, TimeVO>(row._intervalDiff);
    // Used wherever no difference can be given. The cell is still stored in the row, blank, so a
    // value from an earlier selection does not stay.
    auto clear = [&] {
        cell->SetText("");
        cell->SetState(DataOffsetState::Unknown);
        cell->SetTime(nullptr).SetTime2(nullptr);
        row.SetIntervalDiff(cell);
    };
    // Compares row objects rather than racing numbers; this works because builds update the same
    // rows in place.
    const bool selected = std::any_of(selection.begin(), selection.end(),
                                      [&](const CellHolderPtr& h) { return h && h->Value().get() == &row; });
    // Two selected drivers are needed. A third selected row also passes this test and shows the
    // difference between the first two.
    if (selection.size() < 2 || !selected) return clear();
    auto rowOf = [](const CellHolderPtr& h) {
        return h ? std::dynamic_pointer_cast<DriverDataVO>(h->Value()) : nullptr;
    };
    auto first = rowOf(selection[0]);
    auto second = rowOf(selection[1]);
    if (!first || !second) return clear();
    // The lower order is in front, and on a tie the driver selected first is taken as the front
    // one.
    auto front = first->Order() <= second->Order() ? first : second;
    auto rear = front == first ? second : first;
    // The rows as this build leaves them: every interval is the snapshot's own.
    auto indexOf = [&](const DriverDataVOPtr& r) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Value() == r) return static_cast<std::ptrdiff_t>(i);
        return std::ptrdiff_t(-1);
    };
    const auto frontIndex = indexOf(front), rearIndex = indexOf(rear);
    // A selected driver may be absent from this list, and then there is no stretch of rows to add
    // up.
    if (frontIndex < 0 || rearIndex < 0) return clear();
    std::int64_t sum = 0;
    // Starts behind the front driver, whose own interval leads to the car ahead. With the front at
    // index 2 and the rear at 5, intervals of 1.0, 0.5 and 2.0 at 3, 4 and 5 add up to 3.5.
    for (auto i = frontIndex + 1; i <= rearIndex; ++i) {
        auto* r = dynamic_cast<DriverDataVO*>(rows[static_cast<std::size_t>(i)]->Value().get());
        // Entries that are not driver rows, such as separators, are passed over without breaking
        // the sum.
        if (!r) continue;
        auto interval = r->Interval();
        // One missing interval leaves the total unknown, so the cell is cleared instead of showing
        // a partial sum.
        if (!interval || interval->Text().empty()) return clear();
        engine::TimeSpan span;
        // Text that does not parse as a time adds nothing.
        if (DriverTimeUtils::TryParseZenduro(interval->Text(), span)) sum += span.Ticks();
    }
    // The sign follows the order of selection: 3.5 becomes -3.5 when the first selected driver is
    // ahead and stays positive when that driver is behind.
    if (first->Order() < second->Order()) sum = -sum;
    const std::string text = DriverTimeUtils::ToZenduroString(engine::TimeSpan(sum), true);
    // With the previous text blanked, the comparison below is skipped, and the state after a seek
    // stays unknown.
    if (jumped) {
        cell->SetText("");
        cell->SetPreviousText("");
    }
    DataOffsetState state = DataOffsetState::Unknown;
    // Called for the state it writes; the returned text is not used. This happens before the new
    // text is set.
    if (!cell->PreviousText().empty()) DriverTimeUtils::TimeDiff(cell->PreviousText(), text, state, true);
    cell->SetState(state);
    // The cell also carries both interval cells, front first, whatever the order of selection.
    cell->SetTime(front->Interval()).SetTime2(rear->Interval());
    cell->SetText(text);
    row.SetIntervalDiff(cell);
}

} // namespace Korvane::Timing
