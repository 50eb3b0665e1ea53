/*
 * Implements the driver row's lookup of cell holders by field name, its event-raising setters and
 * its tyre-history upkeep. Lookup runs over the member list that BOOST_DESCRIBE_CLASS records in
 * the header, so no separate table of names is kept here. Edits to the tyre history are silent;
 * NotifyTyreHistoryChanged then publishes the whole list and the last stint's cells together.
 */
#include "model/rows/DriverDataVO.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Korvane::Timing {

namespace {

using Members = boost::describe::describe_members<DriverDataVO, boost::describe::mod_public>;

// The type test is made at compile time for each described member, the name test at run time. A
// name that belongs to a member of another type therefore gives none: "_stints" is not found when
// Holder is CellHolder.
template <class Holder> std::shared_ptr<Holder> FindHolder(const DriverDataVO& row, std::string_view name) {
    std::shared_ptr<Holder> found;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using Type = std::remove_cvref_t<decltype(row.*member.pointer)>;
        if constexpr (std::is_same_v<Type, std::shared_ptr<Holder>>)
            if (!found && name == member.name) found = row.*member.pointer;
    });
    return found;
}

} // namespace

DriverDataVO::DriverDataVO() {
    _position2->SetValue(PositionVO::InstanceOf());
    _positionDelta2->SetValue(PositionDeltaVO::InstanceOf());
    _tyreAge2->SetValue(TyreAgeVO::InstanceOf());
    _currentStint->SetValue(StintVO::InstanceOf());
}

CellHolderPtr DriverDataVO::HolderByName(std::string_view fieldName) const {
    return FindHolder<CellHolder>(*this, fieldName);
}

std::shared_ptr<DriverDataVO::StintsHolder>
DriverDataVO::StintsHolderByName(std::string_view fieldName) const {
    return FindHolder<StintsHolder>(*this, fieldName);
}

const std::vector<std::string_view>& DriverDataVO::HolderNames() {
    // Built once, on the first call. _stints is left out because its holder type differs.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Type = std::remove_cvref_t<decltype(std::declval<DriverDataVO&>().*member.pointer)>;
            if constexpr (std::is_same_v<Type, CellHolderPtr>) list.emplace_back(member.name);
        });
        return list;
    }();
    return names;
}

DriverDataVO& DriverDataVO::SetRacingNumber(std::string_view value) {
    _racingNumber.assign(value);
    OnRacingNumberChanged.Invoke(_racingNumber);
    return *this;
}

DriverDataVO& DriverDataVO::SetSpeedTrapSpeed(const SpeedVOPtr& value) {
    _speedTrapSpeed = value;
    OnSpeedTrapSpeedChanged.Invoke(_speedTrapSpeed);
    return *this;
}

DriverDataVO& DriverDataVO::SetPositionZ(const PositionZVOPtr& value) {
    _positionZ = value;
    OnPositionZChanged.Invoke(_positionZ);
    return *this;
}

DriverDataVO& DriverDataVO::SetTelemetry(const TelemetryVOPtr& value) {
    _telemetry->SetValue(value);
    OnTelemetryChanged.Invoke(Telemetry());
    return *this;
}

// Removes up to count stints and raises nothing. With 5 stints, start 3 and count 10, end is
// min(5, 13) = 5, so entries 3 and 4 go.
void DriverDataVO::RemoveTyreHistoryStints(std::size_t startIndex, std::size_t count) {
    if (startIndex >= _tyreHistoryStints.size()) return;
    const auto end = std::min(_tyreHistoryStints.size(), startIndex + count);
    _tyreHistoryStints.erase(_tyreHistoryStints.begin() + static_cast<std::ptrdiff_t>(startIndex),
                             _tyreHistoryStints.begin() + static_cast<std::ptrdiff_t>(end));
}

void DriverDataVO::NotifyTyreHistoryChanged() {
    TyreHistoryChanged.Invoke(_tyreHistoryStints);
    if (_tyreHistoryStints.empty()) {
        OnTyreStartLapsChanged.Invoke(nullptr);
        OnStintTotalLapsChanged.Invoke(nullptr);
        OnTyreCompoundChanged.Invoke(nullptr);
        OnStintBestTimeChanged.Invoke(nullptr);
        // Tyre age has no event of its own here; it reaches views through its holder, so an
        // emptied history must clear that cell too.
        SetTyreAge(nullptr);
        return;
    }
    const auto& last = _tyreHistoryStints.back();
    OnTyreStartLapsChanged.Invoke(last->TyreStartLaps());
    OnStintTotalLapsChanged.Invoke(last->StintTotalLaps());
    OnTyreCompoundChanged.Invoke(last->TyreCompound());
    OnStintBestTimeChanged.Invoke(last->StintBestTime());
    SetTyreAge(last->TyreAge());
}

} // namespace Korvane::Timing
