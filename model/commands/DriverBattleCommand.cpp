/*
 * Compares the first two selected drivers and writes the outcome into cells. DriverBattleCommand
 * fills one team object on the model with names, numbers and a result per sector.
 * DataCompareCommand writes into the difference cells of the two rows themselves: the first row
 * gets its own times as the reference, the second its differences. Both take the selection from
 * the model, where its order decides who is first, and both answer with either a failure or a
 * result.
 */
#include "model/commands/DriverBattleCommand.h"

#include "engine/core/Log.h"
#include "model/DriverTimeUtils.h"

namespace Korvane::Timing {

namespace {

// Null for an empty holder and for one whose value is not a driver row, such as a separator.
DriverDataVOPtr RowOf(const CellHolderPtr& holder) {
    return holder ? std::dynamic_pointer_cast<DriverDataVO>(holder->Value()) : nullptr;
}

std::string_view TextOf(const TimeVOPtr& cell) {
    return cell ? std::string_view(cell->Text()) : std::string_view();
}

// Falls back to the previous text while the current one is empty, so the reference time does not
// vanish when a sector is blanked.
std::string_view ShownOrPrevious(const TimeVOPtr& cell) {
    if (!cell) return {};
    return cell->Text().empty() ? std::string_view(cell->PreviousText()) : std::string_view(cell->Text());
}

// Any n other than 0 or 1 gives the third sector, so callers must keep to 0 to 2.
TimeVOPtr SectorOf(const DriverDataVO& row, int n) {
    return n == 0 ? row.SectorTime1() : n == 1 ? row.SectorTime2() : row.SectorTime3();
}

// Blanks a sector with a fully transparent colour, the unknown state and no text, so nothing of an
// earlier pair of drivers remains.
void ClearPerformer(TeamPerformanceSectorVO& team, int sector) {
    auto performer = SectorPerformerTeamVO::GetInstance(team.SectorPerformTeam(sector));
    performer->SetTeamColor(engine::Color32{0, 0, 0, 0});
    performer->SetState(DataOffsetState::Unknown);
    performer->SetText("");
    team.SetSectorPerformTeam(sector, performer);
}

template <class Cell>
void WriteDiff(DriverDataVO& row, CellHolder& holder, DataOffsetState state, std::string_view text) {
    // The holder's current value is offered for reuse; the cast gives null if it is not a time
    // cell. The finished cell then goes back through the row's Set.
    auto cell = Cell::GetInstance(std::dynamic_pointer_cast<TimeVO>(holder.Value()));
    cell->SetState(state);
    cell->SetText(text);
    row.Set(holder, cell);
}

} // namespace

void DriverBattleCommand::Execute(const std::shared_ptr<DriverBattleCommandRequest>&) {
    // Without a model there is nothing to read or write. Each path through Execute gives one
    // answer, and the return keeps the failure from being followed by Result().
    if (!DriverDataModel) return Failure();
    try {
        UpdateSectorPerormance(*DriverDataModel);
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to process the data UpdateSectorPerormance(): {0}", e.what());
        return Failure();
    }
    Result();
}

void DriverBattleCommand::UpdateSectorPerormance(Timing::DriverDataModel& model) {
    auto team = TeamPerformanceSectorVO::InstanceOf(model.TeamSectorPerformance());
    // Stored before the selection is looked at, so the blanked version reaches the model too.
    model.SetTeamSectorPerformance(team);
    const RowList selection = model.SelectedDrivers();
    // Both stay null unless two drivers are selected; a single driver therefore counts as no
    // battle.
    auto first = selection.size() > 1 ? RowOf(selection[0]) : nullptr;
    auto second = selection.size() > 1 ? RowOf(selection[1]) : nullptr;
    if (!first || !second) {
        team->SetTeamName("").SetTeamName2("").SetRacingNumber("").SetRacingNumber2("");
        for (int sector = 0; sector < 3; ++sector)
            ClearPerformer(*team, sector);
        return;
    }
    team->SetTeamName(first->Position()->TeamName()).SetRacingNumber(first->Position()->RacingNumber());
    team->SetTeamName2(second->Position()->TeamName()).SetRacingNumber2(second->Position()->RacingNumber());
    const bool race = SessionModel && SessionModel->SessionType() == StreamFeeds::SessionType::Race;
    for (int sector = 0; sector < 3; ++sector) {
        DataOffsetState state = DataOffsetState::Unknown;
        const auto a = SectorOf(*first, sector), b = SectorOf(*second, sector);
        // A race compares the texts shown, other sessions hand over the cells themselves. Without
        // session facts the second way is taken.
        const std::string text = race ? DriverTimeUtils::GetTimeDifference(TextOf(a), TextOf(b), state)
                                      : DriverTimeUtils::GetTimeDifference(a.get(), b.get(), state);
        // The state starts as unknown for each sector. If the comparison leaves it so, the sector
        // is blanked and the loop goes on, since another sector may still have a result.
        if (state == DataOffsetState::Unknown) {
            ClearPerformer(*team, sector);
            continue;
        }
        auto performer = SectorPerformerTeamVO::GetInstance(team->SectorPerformTeam(sector));
        performer->SetTeamColor(state == DataOffsetState::Slower ? first->Position()->TeamColor()
                                                                 : second->Position()->TeamColor());
        performer->SetState(state);
        performer->SetText(text);
        team->SetSectorPerformTeam(sector, performer);
    }
}

// Inherits the injected models but does not call the base Execute, so this command leaves the team
// sector object alone.
void DataCompareCommand::Execute(const std::shared_ptr<DriverBattleCommandRequest>&) {
    if (!DriverDataModel) return Failure();
    try {
        UpdateDriverCompareData(*DriverDataModel);
    } catch (const std::exception&) {
        engine::Log::Error("[{0}] Process", ToString());
        return Failure();
    }
    Result();
}

void DataCompareCommand::UpdateDriverCompareData(Timing::DriverDataModel& model) {
    const RowList selection = model.SelectedDrivers();
    auto first = selection.empty() ? nullptr : RowOf(selection[0]);
    if (!first) return;
    // The first driver is the reference: his difference cells hold his own times, with no faster
    // or slower state. This happens even when nobody else is selected.
    WriteDiff<LapTimeDiffVO>(*first, *first->_lapTimeDiff, DataOffsetState::Unknown,
                             TextOf(first->LapTime()));
    WriteDiff<BestLapTimeDiffVO>(*first, *first->_bestLapTimeDiff, DataOffsetState::Unknown,
                                 TextOf(first->BestLapTime()));
    CellHolder* firstSectors[] = {first->_sector1TimeDiff.get(), first->_sector2TimeDiff.get(),
                                  first->_sector3TimeDiff.get()};
    for (int n = 0; n < 3; ++n)
        WriteDiff<SectorTimeDiffVO>(*first, *firstSectors[n], DataOffsetState::Unknown,
                                    ShownOrPrevious(SectorOf(*first, n)));
    auto second = selection.size() > 1 ? RowOf(selection[1]) : nullptr;
    if (!second) return;
    // Runs one column for the second driver. State and text start out blank and are written in
    // either case, so a column that is not active is cleared instead of keeping an old difference.
    // Both callbacks run before compare returns, which is why they may capture by reference.
    auto compare = [&](ColumnName column, auto texts, auto write) {
        DataOffsetState state = DataOffsetState::Unknown;
        std::string text;
        if (model.IsActiveColumn(column)) text = texts(state);
        write(state, text);
    };
    compare(
        ColumnName::LapTimeDiffrence,
        [&](DataOffsetState& s) {
            return DriverTimeUtils::GetTimeDifference(TextOf(second->LapTime()), TextOf(first->LapTime()), s);
        },
        [&](DataOffsetState s, const std::string& t) {
            WriteDiff<LapTimeDiffVO>(*second, *second->_lapTimeDiff, s, t);
        });
    const ColumnName sectorColumns[] = {ColumnName::Sector1Diffrence, ColumnName::Sector2Diffrence,
                                        ColumnName::Sector3Diffrence};
    CellHolder* secondSectors[] = {second->_sector1TimeDiff.get(), second->_sector2TimeDiff.get(),
                                   second->_sector3TimeDiff.get()};
    // Each sector has its own column, so one can be cleared while another is compared.
    for (int n = 0; n < 3; ++n)
        compare(
            sectorColumns[n],
            [&](DataOffsetState& s) {
                return DriverTimeUtils::GetTimeDifference(SectorOf(*second, n).get(),
                                                          SectorOf(*first, n).get(), s);
            },
            [&](DataOffsetState s, const std::string& t) {
                WriteDiff<SectorTimeDiffVO>(*second, *secondSectors[n], s, t);
            });
    compare(
        ColumnName::BestLapTimeDiffrence,
        [&](DataOffsetState& s) {
            return DriverTimeUtils::GetTimeDifference(TextOf(second->BestLapTime()),
                                                      TextOf(first->BestLapTime()), s);
        },
        [&](DataOffsetState s, const std::string& t) {
            WriteDiff<BestLapTimeDiffVO>(*second, *second->_bestLapTimeDiff, s, t);
        });
}

} // namespace Korvane::Timing
