/*
 * Builds and refreshes the list of driver rows from the current snapshot. Process takes the rows
 * of the request, or makes new ones from the driver list if there are none. UpdateRows then
 * matches them with that list, updates each row and, for a command that answers with rows, sorts
 * them and sends the result. The Get functions look up one car's data by racing number for the row
 * updates. A command that does not answer changes the rows in place and is closed with End.
 */
#include "model/commands/DriverDataCommand.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/utils/ColourUtils.h"

#include <algorithm>
#include <limits>

namespace Korvane::Timing {

using namespace StreamFeeds;

void DriverDataCommand::Execute() {
    Process(std::dynamic_pointer_cast<DriverDataCommandRequest>(Payload()));
}

void DriverDataCommand::Process(const std::shared_ptr<DriverDataCommandRequest>& request) {
    _request = request;
    const OmbrixData2* keyframe = Keyframe();
    if (!keyframe || !keyframe->DriverList || keyframe->DriverList->empty()) {
        // The failure names which of the three things was missing. A command that gives no answer
        // only ends.
        if (AnswersWithRows())
            Failure(std::string(!keyframe ? "no snapshot"
                                : !keyframe->DriverList ? "the snapshot has no driver list"
                                                        : "the driver list holds no driver"));
        else
            End();
        return;
    }
    RowListPtr rows = request->DriverData2;
    if (!rows || rows->empty()) {
        rows = Process(*keyframe->DriverList);
        // Null means the failure has already been reported, so nothing more may be sent.
        if (!rows) return;
    }
    UpdateRows(*rows, *keyframe->DriverList);
    UpdateOverallBestData(keyframe->TimingStats.get());
    // A command that gives no answer ends here, or the framework would keep it.
    if (!AnswersWithRows()) End();
}

// Makes one row for each driver with a Line. A driver whose row cannot be built is logged and left
// out, and the others still get theirs.
RowListPtr DriverDataCommand::Process(const DriverList& driverList) {
    if (driverList.empty()) {
        Failure(std::string("the driver list holds no driver"));
        return nullptr;
    }
    auto rows = std::make_shared<RowList>();
    for (const auto& [number, driver] : driverList) {
        if (!driver || !driver->Line) continue;
        try {
            rows->push_back(CellHolder::InstanceOf(MakeRow(*driver)));
        } catch (const std::exception& e) {
            engine::Log::Error("[{0}] Process({1}) failed to build data for {2}", ToString(), "DriverList",
                               number);
        }
    }
    return rows;
}

// Sets only who the driver is: number, names, team, picture and colour. Timing cells are filled
// later by UpdateDriver.
std::shared_ptr<DriverDataVO> DriverDataCommand::MakeRow(const Driver& driver) const {
    auto row = DriverDataVO::InstanceOf();
    // This number is the key by which a row is later matched with the driver list, so it has to
    // equal the driver's key there.
    row->SetRacingNumber(driver.RacingNumber);
    auto position = PositionVO::InstanceOf();
    position->SetDriverLabel(driver.Tla)
        .SetDriverFullName(driver.LastName)
        .SetTeamName(driver.TeamName)
        .SetHeadShotUrl(driver.HeadshotUrl)
        .SetTeamColor(TeamColourOf(driver))
        .SetRacingNumber(driver.RacingNumber);
    row->SetPosition(position);
    return row;
}

void DriverDataCommand::UpdateRows(const RowList& rows, const DriverList& driverList) {
    // Only the command that answers with rows reports a failure: a request gets one answer.
    if (rows.empty()) {
        if (AnswersWithRows()) Failure(std::string("no driver of the driver list has a line to show"));
        return; // the caller ends a command that does not answer
    }
    // Comes before the updates, so that no row is computed against a selected car that is about to
    // lose its row.
    DeselectCarsThatLeft(driverList);
    // The list starts from the default rows, and what they hold is sorted together with the
    // drivers.
    auto updated = GetDefaultDriverDataList();
    updated->reserve(updated->size() + driverList.size());
    // Cars that left the driver list lose their row; cars that joined it get one.
    for (const CellHolderPtr& holder : rows) {
        auto* row = holder ? dynamic_cast<DriverDataVO*>(holder->Value().get()) : nullptr;
        // Holders with another kind of value, such as separators, are not carried over from the
        // old list either.
        if (!row || !driverList.Contains(row->RacingNumber())) continue;
        try {
            updated->push_back(UpdateDriver(holder));
        } catch (const std::exception& e) {
            engine::Log::Error("[{0}] Process({1}) Failed to update {2}", ToString(), "DriverData2",
                               row->RacingNumber());
        }
    }
    for (const auto& [number, driver] : driverList) {
        if (!driver || !driver->Line) continue;
        // Looks in the incoming rows, not in the updated ones, so a car whose update failed is not
        // added a second time.
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const CellHolderPtr& holder) {
            auto* row = holder ? dynamic_cast<DriverDataVO*>(holder->Value().get()) : nullptr;
            return row && row->RacingNumber() == number;
        });
        if (!known) updated->push_back(UpdateDriver(CellHolder::InstanceOf(MakeRow(*driver))));
    }
    // Holders are shared, so the updates already show in the caller's rows; the new list is needed
    // only for an answer.
    if (!AnswersWithRows()) return;
    auto sorted = SortData(*updated);
    // Needs the final order, so it runs after the sort and before the list is moved into the
    // response.
    UpdateAcrossRows(*sorted);
    Result(Commands::CommandResponsePtr(DriverDataCommandResponse::InstanceOf()->SetDriverData2(std::move(sorted))));
}

// An exception is logged and goes no further, so the row stays in the list with whatever was set
// before it. Holders without a driver row come back unchanged.
CellHolderPtr DriverDataCommand::UpdateDriver(const CellHolderPtr& data) {
    if (auto* row = dynamic_cast<DriverDataVO*>(data->Value().get())) {
        try {
            UpdateDriver(*row);
        } catch (const std::exception& e) {
            engine::Log::Error("[{0}] UpdateDriver({1}) error={2}", ToString(), row->RacingNumber(),
                               e.what());
        }
    }
    return data;
}

void DriverDataCommand::DeselectCarsThatLeft(const DriverList& driverList) {
    if (!DriverDataModel) return;
    const RowList selected = DriverDataModel->SelectedDrivers();
    RowList staying;
    for (const CellHolderPtr& holder : selected) {
        auto* row = holder ? dynamic_cast<DriverDataVO*>(holder->Value().get()) : nullptr;
        // The order of the selection is kept. If the first of two cars leaves, the second becomes
        // the first, the one the others are compared with.
        if (row && driverList.Contains(row->RacingNumber())) staying.push_back(holder);
    }
    // Rows would otherwise show times relative to a car that has no row.
    if (staying.size() != selected.size()) DriverDataModel->SetSelectedDrivers(staying);
}

// Sorts a copy of the holders and leaves the input as it was. Orders 0, 2, 10.5 and 1 come out as
// 1, 2, 10.5 and 0.
RowListPtr DriverDataCommand::SortData(const RowList& driverData) {
    auto sorted = std::make_shared<RowList>(driverData);
    // A row without a position (a reserve driver with no timing line) goes below the classified ones.
    const auto key = [](const CellHolderPtr& holder) {
        const float order = holder->Value()->Order();
        return order > 0 ? order : std::numeric_limits<float>::infinity();
    };
    // Stable, so rows without a position, which all share the infinite key, keep their order and
    // do not jump about between updates.
    std::stable_sort(sorted->begin(), sorted->end(),
                     [&](const CellHolderPtr& a, const CellHolderPtr& b) { return key(a) < key(b); });
    return sorted;
}

// Null if the snapshot, its timing page or the car is missing. The pointer does not own the line,
// so use it at once and do not store it.
const DriverLine* DriverDataCommand::GetTimingLine(std::string_view racingNumber) const {
    const OmbrixData2* keyframe = Keyframe();
    if (!keyframe) return nullptr;
    auto page = keyframe->TimingData();
    if (!page) return nullptr;
    const auto* line = page->GetLines().Find(racingNumber);
    return line ? line->get() : nullptr;
}

const Driver* DriverDataCommand::GetDriver(std::string_view racingNumber) const {
    const OmbrixData2* keyframe = Keyframe();
    if (!keyframe || !keyframe->DriverList) return nullptr;
    const auto* driver = keyframe->DriverList->Find(racingNumber);
    return driver ? driver->get() : nullptr;
}

const TimingStats::LineEntry* DriverDataCommand::GetTimingStats(std::string_view racingNumber) const {
    const OmbrixData2* keyframe = Keyframe();
    if (!keyframe || !keyframe->TimingStats) return nullptr;
    const auto* entry = keyframe->TimingStats->Lines.Find(racingNumber);
    return entry ? entry->get() : nullptr;
}

const TimingAppLine* DriverDataCommand::GetTimingAppData(std::string_view racingNumber) const {
    const OmbrixData2* keyframe = Keyframe();
    if (!keyframe || !keyframe->TimingAppData) return nullptr;
    const auto* line = keyframe->TimingAppData->Lines.Find(racingNumber);
    return line ? line->get() : nullptr;
}

// Points into the car's timing line, so the rule against storing it applies here as well.
const StreamLibrary::Array<std::shared_ptr<TimingAppLine::TyreStint>>*
DriverDataCommand::GetTimingStints(std::string_view racingNumber) const {
    const TimingAppLine* line = GetTimingAppData(racingNumber);
    return line ? &line->Stints : nullptr;
}

std::optional<int> DriverDataCommand::GetPositionDelta(std::string_view racingNumber,
                                                       const DriverLine* timing) const {
    const TimingAppLine* app = GetTimingAppData(racingNumber);
    if (!app || !timing) return std::nullopt;
    std::int32_t grid = 0;
    if (!engine::TryParseInt(app->GridPos, grid)) return std::nullopt;
    return grid - timing->Line;
}

bool DriverDataCommand::IsActiveColumn(ColumnName column) const {
    // Without a model no column counts as active.
    return DriverDataModel && DriverDataModel->IsActiveColumn(column);
}

// True as soon as one column is active; an empty list gives false.
bool DriverDataCommand::IsActiveColumn(std::initializer_list<ColumnName> columns) const {
    for (ColumnName column : columns)
        if (IsActiveColumn(column)) return true;
    return false;
}

// Catches the error here because it would otherwise cost the driver the whole row in Process.
engine::Color32 TeamColourOf(const Driver& driver) {
    try {
        return Quillory::Common::Util::ColourUtils::ToColor32(driver.TeamColour);
    } catch (const std::exception&) {
        engine::Log::Warning("Team colour \"{0}\" of car {1} is not a colour; shown in grey",
                             driver.TeamColour, driver.RacingNumber);
        return engine::Color32{128, 128, 128, 255};
    }
}

} // namespace Korvane::Timing
