/*
 * Turns a list of rows into a JSON array, one object per row. RowsToJson tells driver rows from
 * the others by their runtime type; RowToJson then walks a driver row's holders by name, and
 * CellToJson picks the output shape from the cell's runtime type. The rows are only read, and
 * nothing is kept between calls.
 */
#include "model/RowsReport.h"

#include "feed/topics/EnumHelpers.h"
#include "model/rows/DriverDataVO.h"

namespace Korvane::Timing {

namespace {

// "Korvane.Timing.KOSeparatorLineVO" as "KOSeparatorLineVO".
std::string ClassName(const ValueObject& value) {
    const std::string full = value.ToString();
    const auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

template <class E> std::string Name(E value) {
    return std::string(StreamFeeds::EnumHelpers<E>::Convert(value));
}

template <class Cell> boost::json::object TextAndState(const Cell& cell, std::string state) {
    return {{"Text", cell.Text()}, {"State", std::move(state)}};
}

// A cell as its text and state; cells without both give what they have.
boost::json::value CellToJson(const ValueObject* cell) {
    if (!cell) return nullptr;
    // The casts run from top to bottom and the first match decides, so a cell type that derives
    // from another one tested here has to come before its base. A new cell type without a branch
    // falls through to the last line and reports only its class name.
    if (auto* diff = dynamic_cast<const TimeDiffVO*>(cell)) return TextAndState(*diff, Name(diff->State()));
    if (auto* time = dynamic_cast<const TimeVO*>(cell)) return TextAndState(*time, Name(time->State()));
    if (auto* speed = dynamic_cast<const SpeedVO*>(cell)) return TextAndState(*speed, Name(speed->State()));
    if (auto* count = dynamic_cast<const CountVO*>(cell)) return TextAndState(*count, Name(count->State()));
    if (auto* delta = dynamic_cast<const DeltaVO*>(cell)) return TextAndState(*delta, Name(delta->State()));
    if (auto* position = dynamic_cast<const PositionVO*>(cell))
        return {{"Text", std::to_string(position->PositionLabel())},
                {"State", Name(position->GetPositionState())},
                {"DriverLabel", position->DriverLabel()}};
    if (auto* background = dynamic_cast<const BackgroundVO*>(cell))
        return {{"Text", std::to_string(background->PositionLabel())},
                {"State", Name(background->GetBackgroundState())}};
    if (auto* stint = dynamic_cast<const StintVO*>(cell))
        return {{"Text", stint->Compound()}, {"State", stint->State()}};
    if (auto* tyre = dynamic_cast<const TyreVO*>(cell))
        return {{"Text", tyre->Text()}, {"State", tyre->State()}};
    return {{"Class", ClassName(*cell)}};
}

boost::json::object RowToJson(const DriverDataVO& row) {
    boost::json::object json;
    json["_racingNumber"] = row.RacingNumber();
    for (std::string_view name : DriverDataVO::HolderNames()) {
        const auto holder = row.HolderByName(name);
        // A missing or empty holder leaves its key out of the object altogether, so a reader has
        // to test for the key and not for null.
        if (holder && holder->Value()) json[name] = CellToJson(holder->Value().get());
    }
    // A row without a stint list has no "_stints" key, while an empty list gives an empty array.
    if (const auto& stints = row.Stints()) {
        boost::json::array list;
        for (const auto& holder : *stints)
            list.push_back(CellToJson(holder ? holder->Value().get() : nullptr));
        json["_stints"] = std::move(list);
    }
    return json;
}

} // namespace

boost::json::array RowsToJson(const RowList& rows) {
    boost::json::array json;
    for (const auto& holder : rows) {
        const ValueObject* value = holder ? holder->Value().get() : nullptr;
        // A dynamic_cast of null gives null, so an empty holder takes neither branch and adds
        // nothing. The array can therefore be shorter than the row list, and its indexes need not
        // match.
        if (auto* row = dynamic_cast<const DriverDataVO*>(value))
            json.push_back(RowToJson(*row));
        else if (value)
            json.push_back(boost::json::object{{"Class", ClassName(*value)}, {"Order", value->Order()}});
    }
    return json;
}

} // namespace Korvane::Timing
