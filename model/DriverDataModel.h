// The one store of timing rows of a session page, the user's driver selection and the session's best
// performers. It is also the page's active-column registry.
#pragma once

#include "model/PerformerVO.h"
#include "model/UIDataModel.h"
#include "model/rows/DriverDataVO.h"

#include <optional>

namespace Korvane::Timing {

class DriverDataModel : public UIDataModel {
public:
    using ValueObjectList = std::shared_ptr<std::vector<ValueObjectPtr>>;

    engine::Event<const RowListPtr&> OnDriverData2Changed;
    engine::Event<const RowListPtr&> OnSafetyDriverDataChanged;
    engine::Event<const ValueObjectList&> OnDriverDataChanged;
    engine::Event<const CellHolderPtr&> OnSelectedDriverChanged;
    engine::Event<const RowList&> OnSelectedDriversChanged;
    engine::Event<const RowList&> OnBeforeSelectedDriversChanged;
    engine::Event<bool> OnHasSelectedDriverChanged;
    engine::Event<SectorType, const std::string&, const std::string&>
        OnSector1OverallBestBestPerformerChanged;
    engine::Event<SectorType, const std::string&, const std::string&>
        OnSector2OverallBestBestPerformerChanged;
    engine::Event<SectorType, const std::string&, const std::string&>
        OnSector3OverallBestBestPerformerChanged;
    engine::Event<const std::shared_ptr<PerformerDriverVO>&> OnBestLapPerformerChanged;

    // Rows: each setter raises every time, also for the list already held.
    const RowListPtr& DriverData2() const { return _driverData2; }
    DriverDataModel& SetDriverData2(RowListPtr list);
    const ValueObjectList& DriverData() const { return _driverData; }
    DriverDataModel& SetDriverData(ValueObjectList array);
    const RowListPtr& SafetyDriverData() const { return _safetyDriverData; }
    DriverDataModel& SetSafetyDriverData(RowListPtr list);

    // Selection, in selection order (a copy).
    RowList SelectedDrivers() const { return _selectedDrivers; }
    // Replaces the selection unless it holds the same holders as a set; raises before, list, single
    // and has-selection events in that order.
    DriverDataModel& SetSelectedDrivers(const RowList& list);
    // Selects exactly this holder (none clears), unless it already is the single selection.
    DriverDataModel& SetSelectedDrivers(const CellHolderPtr& holder);
    // The holder when exactly one is selected.
    CellHolderPtr GetSelectedDriver() const;
    bool HasSelectedDriver() const { return !_selectedDrivers.empty(); }
    // By identity of the row object.
    bool IsSelectedDriver(const ValueObject* row) const;
    // 0 when nothing is selected, -1 when the row is not.
    int GetSelectionIndex(const ValueObject* row) const;
    RowList GetSelectedOnTrackDrivers() const;
    static bool IsOnTrack(const CellHolderPtr& holder);

    // Performers: another object is stored and announced; none is stored silently.
    std::shared_ptr<SectorPerfomerDriverVO> OverallBestSectorPerfomer(int sector) const;
    DriverDataModel& SetOverallBestSectorPerfomer(int sector,
                                                  const std::shared_ptr<SectorPerfomerDriverVO>& value);
    const std::shared_ptr<TeamPerformanceSectorVO>& TeamSectorPerformance() const { return _teamPerfomance; }
    DriverDataModel& SetTeamSectorPerformance(const std::shared_ptr<TeamPerformanceSectorVO>& value) {
        _teamPerfomance = value;
        return *this;
    }
    const std::shared_ptr<PerformerDriverVO>& BestLapPerfomer() const { return _bestLapPerfomer; }
    DriverDataModel& SetBestLapPerfomer(const std::shared_ptr<PerformerDriverVO>& value);

    // The session time the rows were last built for; none before the first build.
    std::optional<double> RowsTime() const { return _rowsTime; }
    void SetRowsTime(double seconds) { _rowsTime = seconds; }

private:
    std::optional<double> _rowsTime;
    RowListPtr _driverData2;
    RowListPtr _safetyDriverData = std::make_shared<RowList>();
    ValueObjectList _driverData;
    RowList _selectedDrivers;
    std::array<std::shared_ptr<SectorPerfomerDriverVO>, 3> _overallBestSectorPerfomers;
    std::shared_ptr<TeamPerformanceSectorVO> _teamPerfomance;
    std::shared_ptr<PerformerDriverVO> _bestLapPerfomer;
};

} // namespace Korvane::Timing
