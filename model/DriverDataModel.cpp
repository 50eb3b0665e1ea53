/*
 * Stores the rows, the selection and the best performers, and raises an event for each change. New
 * values are stored before their event is invoked, so a listener that reads the model back sees
 * what it was told. Row setters announce every call, while the selection and performer setters
 * first compare by object identity. Both selection setters end in the list version, which keeps
 * the order of the events in one place.
 */
#include "model/DriverDataModel.h"

#include <algorithm>

namespace Korvane::Timing {

DriverDataModel& DriverDataModel::SetDriverData2(RowListPtr list) {
    _driverData2 = std::move(list);
    OnDriverData2Changed.Invoke(_driverData2);
    return *this;
}

DriverDataModel& DriverDataModel::SetDriverData(ValueObjectList array) {
    _driverData = std::move(array);
    OnDriverDataChanged.Invoke(_driverData);
    return *this;
}

DriverDataModel& DriverDataModel::SetSafetyDriverData(RowListPtr list) {
    _safetyDriverData = std::move(list);
    OnSafetyDriverDataChanged.Invoke(_safetyDriverData);
    return *this;
}

namespace {
// Both directions are needed because a list may hold duplicates: with {A, A} and {A, B} each item
// of the first is in the second, but B is not in the first. Order is ignored, so going from {A, B}
// to {B, A} counts as no change and the old order stays.
bool SameSet(const RowList& a, const RowList& b) {
    if (a.size() != b.size()) return false;
    auto contains = [](const RowList& list, const CellHolderPtr& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    return std::all_of(a.begin(), a.end(), [&](const auto& h) { return contains(b, h); }) &&
           std::all_of(b.begin(), b.end(), [&](const auto& h) { return contains(a, h); });
}
} // namespace

DriverDataModel& DriverDataModel::SetSelectedDrivers(const RowList& list) {
    if (SameSet(_selectedDrivers, list)) return *this;
    // Invoked while the old list is still held, the last point at which a listener can read the
    // outgoing selection.
    OnBeforeSelectedDriversChanged.Invoke(_selectedDrivers);
    _selectedDrivers = list;
    OnSelectedDriversChanged.Invoke(_selectedDrivers);
    OnSelectedDriverChanged.Invoke(GetSelectedDriver());
    OnHasSelectedDriverChanged.Invoke(HasSelectedDriver());
    return *this;
}

DriverDataModel& DriverDataModel::SetSelectedDrivers(const CellHolderPtr& holder) {
    if (holder == GetSelectedDriver()) return *this;
    return holder ? SetSelectedDrivers(RowList{holder}) : SetSelectedDrivers(RowList{});
}

CellHolderPtr DriverDataModel::GetSelectedDriver() const {
    return _selectedDrivers.size() == 1 ? _selectedDrivers.front() : nullptr;
}

bool DriverDataModel::IsSelectedDriver(const ValueObject* row) const {
    // The second test is needed because an empty selection gives index 0 for every row, which
    // would otherwise pass as selected.
    return GetSelectionIndex(row) >= 0 && HasSelectedDriver();
}

int DriverDataModel::GetSelectionIndex(const ValueObject* row) const {
    if (_selectedDrivers.empty()) return 0;
    for (std::size_t i = 0; i < _selectedDrivers.size(); ++i)
        if (_selectedDrivers[i] && _selectedDrivers[i]->Value().get() == row) return static_cast<int>(i);
    return -1;
}

bool DriverDataModel::IsOnTrack(const CellHolderPtr& holder) {
    if (!holder) return false;
    // A holder with no value, or with a row of another type, casts to null and counts as not on
    // track.
    auto row = std::dynamic_pointer_cast<DriverDataVO>(holder->Value());
    return row && row->PositionZ() && row->PositionZ()->Status() == PositionStatus::OnTrack;
}

RowList DriverDataModel::GetSelectedOnTrackDrivers() const {
    RowList onTrack;
    for (const auto& holder : _selectedDrivers)
        if (IsOnTrack(holder)) onTrack.push_back(holder);
    return onTrack;
}

std::shared_ptr<SectorPerfomerDriverVO> DriverDataModel::OverallBestSectorPerfomer(int sector) const {
    return _overallBestSectorPerfomers[static_cast<std::size_t>(sector)];
}

DriverDataModel&
DriverDataModel::SetOverallBestSectorPerfomer(int sector,
                                              const std::shared_ptr<SectorPerfomerDriverVO>& value) {
    // The sector counts from 0 and must be 0, 1 or 2, as the index is not checked. Sector 0 raises
    // the Sector1 event.
    auto& held = _overallBestSectorPerfomers[static_cast<std::size_t>(sector)];
    // The same performer object, not an equal one; the event is the sector's own.
    if (value == held) return *this;
    held = value;
    // The event arguments are read from the performer, so a null one must leave before them.
    if (!value) return *this;
    engine::Event<SectorType, const std::string&, const std::string&>* events[] = {
        &OnSector1OverallBestBestPerformerChanged, &OnSector2OverallBestBestPerformerChanged,
        &OnSector3OverallBestBestPerformerChanged};
    events[sector]->Invoke(value->SectorNumber(), value->DriverName(), value->Time());
    return *this;
}

DriverDataModel& DriverDataModel::SetBestLapPerfomer(const std::shared_ptr<PerformerDriverVO>& value) {
    Change(_bestLapPerfomer, value, OnBestLapPerformerChanged);
    return *this;
}

} // namespace Korvane::Timing
