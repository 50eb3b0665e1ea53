// One car's row in every timing table of a page. Each cell sits in a holder created with the row and
// never replaced, so a view bound to a holder (by its field name) follows every later value; builders
// update the cells in place.
#pragma once

#include "model/cells/BackgroundVO.h"
#include "model/cells/CountVO.h"
#include "model/cells/PositionVO.h"
#include "model/cells/PositionZVO.h"
#include "model/cells/SpeedVO.h"
#include "model/cells/StintVO.h"
#include "model/cells/TelemetryVO.h"
#include "model/cells/TimeDiffVO.h"
#include "model/cells/TimeVOCombined.h"
#include "model/rows/CellHolder.h"

#include <boost/describe/class.hpp>

namespace Korvane::Timing {

// A row reports changes in two ways. Cells in holders are watched through the holder, while the
// racing number, speed trap speed, position Z and tyre history are plain private fields whose
// changes show only through the events below. Telemetry uses both. A new cell that views bind to
// by name needs a holder member, an entry in the describe list and, where wanted, a typed read and
// setter.
class DriverDataVO : public ValueObjectOf<DriverDataVO> {
public:
    using StintList = RowList;
    using StintListPtr = std::shared_ptr<StintList>;
    using StintsHolder = Quillory::Common::Model::VO::BindableObject<StintListPtr>;
    using TyreHistory = std::vector<std::shared_ptr<TyreHistoryStintVO>>;

    // Passes a reference to the row's own string, which the next SetRacingNumber overwrites, so a
    // listener that keeps the number must copy it.
    engine::Event<const std::string&> OnRacingNumberChanged;
    engine::Event<const SpeedVOPtr&> OnSpeedTrapSpeedChanged;
    // This event and the three after it are raised by NotifyTyreHistoryChanged with the last
    // stint's cells, or with a null pointer when the history is empty. Listeners must test the
    // pointer before using it, and copy it if they keep it, since the reference may be to a
    // temporary.
    engine::Event<const TyreVOPtr&> OnTyreStartLapsChanged;
    engine::Event<const TyreVOPtr&> OnStintTotalLapsChanged;
    engine::Event<const TyreVOPtr&> OnTyreCompoundChanged;
    engine::Event<const TimeVOPtr&> OnStintBestTimeChanged;
    engine::Event<const TelemetryVOPtr&> OnTelemetryChanged;
    engine::Event<const PositionZVOPtr&> OnPositionZChanged;
    // Raised before the four last-stint events, with the row's live list rather than a copy. A
    // listener must not keep the reference as a snapshot: later additions and removals alter the
    // same list.
    engine::Event<const TyreHistory&> TyreHistoryChanged;

    // Puts starting cells in position, position delta, tyre age and current stint, so their typed
    // reads have an object to find before the first update. The holders already exist when the
    // body runs, because member initialisers come first.
    DriverDataVO();

    // The holder of a field name ("_lapTime2", "_gap2", ...); none for an unknown name. "_stints" is
    // the list holder, answered by StintsHolderByName.
    CellHolderPtr HolderByName(std::string_view fieldName) const;
    // Needs its own method because the holder carries a list pointer, a different type from the
    // cell holders. Asking here for a cell name such as "_gap2" gives none.
    std::shared_ptr<StintsHolder> StintsHolderByName(std::string_view fieldName) const;
    // The field names of the cell holders, in declaration order.
    static const std::vector<std::string_view>& HolderNames();

    // Hides the base SetOrder, which takes a float, so driver rows sit on whole numbers. A half
    // step passed here would lose its fraction, 3.5 becoming 3; separators use the base version
    // and can stand at 3.5, between rows 3 and 4.
    DriverDataVO& SetOrder(int order) {
        ValueObject::SetOrder(static_cast<float>(order));
        return *this;
    }

    const std::string& RacingNumber() const { return _racingNumber; }
    // Raise on every call.
    DriverDataVO& SetRacingNumber(std::string_view value);
    DriverDataVO& SetSpeedTrapSpeed(const SpeedVOPtr& value);
    DriverDataVO& SetPositionZ(const PositionZVOPtr& value);
    // Holder event on change, then OnTelemetryChanged every time.
    DriverDataVO& SetTelemetry(const TelemetryVOPtr& value);

    // Null until the first SetSpeedTrapSpeed, and the same holds for PositionZ with its setter.
    // Neither sits in a holder, so HolderByName does not find them.
    const SpeedVOPtr& SpeedTrapSpeed() const { return _speedTrapSpeed; }
    const PositionZVOPtr& PositionZ() const { return _positionZ; }

    // Typed reads: the held cell when it is of the type, else none.
    BackgroundVOPtr Background() const { return As<BackgroundVO>(_background2); }
    PositionVOPtr Position() const { return As<PositionVO>(_position2); }
    // SetPositionDelta accepts any DeltaVO, but this read answers only for a PositionDeltaVO.
    // Another kind of delta stays in the holder for bound views and reads as none here.
    std::shared_ptr<PositionDeltaVO> PositionDelta() const { return As<PositionDeltaVO>(_positionDelta2); }
    // Each typed read casts afresh and returns its own shared pointer. Keep the result in a local
    // and test it for null before use, as the holder may be empty or hold a cell of another type.
    TimeVOPtr LapTime() const { return As<TimeVO>(_lapTime2); }
    TimeVOPtr DriverGapTime() const { return As<TimeVO>(_driverGapTime); }
    TimeVOPtr BestLapTime() const { return As<TimeVO>(_bestLapTime2); }
    TimeVOPtr Gap() const { return As<TimeVO>(_gap2); }
    TimeVOPtr Interval() const { return As<TimeVO>(_interval2); }
    TimeVOPtr IntervalDiff() const { return As<TimeVO>(_intervalDiff); }
    TimeVOPtr LapTimeDiff() const { return As<TimeVO>(_lapTimeDiff); }
    TimeVOPtr BestLapTimeDiff() const { return As<TimeVO>(_bestLapTimeDiff); }
    TimeVOPtr Sector1Diff() const { return As<TimeVO>(_sector1TimeDiff); }
    TimeVOPtr Sector2Diff() const { return As<TimeVO>(_sector2TimeDiff); }
    TimeVOPtr Sector3Diff() const { return As<TimeVO>(_sector3TimeDiff); }
    CountVOPtr PitStopCount() const { return As<CountVO>(_pitStopCount2); }
    CountVOPtr LapCount() const { return As<CountVO>(_lapCount2); }
    // Comes from the holder, not from the tyre history, so after a history edit it keeps the old
    // age until NotifyTyreHistoryChanged runs. TyreStartLaps and its siblings read the list
    // directly and change at once.
    std::shared_ptr<TyreAgeVO> TyreAge() const { return As<TyreAgeVO>(_tyreAge2); }
    TimeVOPtr SectorTime1() const { return As<TimeVO>(_sectorTime12); }
    TimeVOPtr SectorTime2() const { return As<TimeVO>(_sectorTime22); }
    TimeVOPtr SectorTime3() const { return As<TimeVO>(_sectorTime32); }
    TelemetryVOPtr Telemetry() const { return As<TelemetryVO>(_telemetry); }
    std::shared_ptr<TimeVOCombined> SectorTimeCombined() const {
        return As<TimeVOCombined>(_sectorTimeCombined);
    }
    SpeedVOPtr SectorSpeed1() const { return As<SpeedVO>(_sectorSpeed12); }
    SpeedVOPtr SectorSpeed2() const { return As<SpeedVO>(_sectorSpeed22); }
    SpeedVOPtr SectorSpeed3() const { return As<SpeedVO>(_sectorSpeed32); }
    TimeVOPtr BestSectorTime1() const { return As<TimeVO>(_bestSectorTime12); }
    TimeVOPtr BestSectorTime2() const { return As<TimeVO>(_bestSectorTime22); }
    TimeVOPtr BestSectorTime3() const { return As<TimeVO>(_bestSectorTime32); }
    SpeedVOPtr BestSectorSpeed1() const { return As<SpeedVO>(_bestSectorSpeed12); }
    SpeedVOPtr BestSectorSpeed2() const { return As<SpeedVO>(_bestSectorSpeed22); }
    SpeedVOPtr BestSectorSpeed3() const { return As<SpeedVO>(_bestSectorSpeed32); }
    SpeedVOPtr TopSpeed() const { return As<SpeedVO>(_topSpeed2); }
    StintVOPtr CurrentStint() const { return As<StintVO>(_currentStint); }
    // Refers to the holder's own pointer; copy it to keep the list beyond a later SetStints.
    const StintListPtr& Stints() const { return _stints->Value(); }

    // Stores any value object in the holder (it raises only for an unequal cell); answers the row.
    // Builders that pick the holder at run time use it; the typed setters below name theirs.
    DriverDataVO& Set(CellHolder& holder, ValueObjectPtr value) {
        // A null value is allowed and empties the cell, after which its typed read gives none. The
        // holder should be one of this row's, since the row is what the call returns for chaining.
        holder.SetValue(std::move(value));
        return *this;
    }

    DriverDataVO& SetBackground(BackgroundVOPtr v) { return Set(*_background2, std::move(v)); }
    DriverDataVO& SetPosition(PositionVOPtr v) { return Set(*_position2, std::move(v)); }
    DriverDataVO& SetPositionDelta(std::shared_ptr<DeltaVO> v) { return Set(*_positionDelta2, std::move(v)); }
    DriverDataVO& SetLapTime(TimeVOPtr v) { return Set(*_lapTime2, std::move(v)); }
    // Takes any value object although DriverGapTime reads only a TimeVO, so a cell of another type
    // is shown through the holder but reads as none. SetCurrentStint and CurrentStint differ in
    // the same way.
    DriverDataVO& SetDriverGapTime(ValueObjectPtr v) { return Set(*_driverGapTime, std::move(v)); }
    DriverDataVO& SetBestLapTime(TimeVOPtr v) { return Set(*_bestLapTime2, std::move(v)); }
    DriverDataVO& SetGap(TimeVOPtr v) { return Set(*_gap2, std::move(v)); }
    DriverDataVO& SetInterval(TimeVOPtr v) { return Set(*_interval2, std::move(v)); }
    DriverDataVO& SetIntervalDiff(TimeVOPtr v) { return Set(*_intervalDiff, std::move(v)); }
    DriverDataVO& SetLapTimeDiff(TimeVOPtr v) { return Set(*_lapTimeDiff, std::move(v)); }
    DriverDataVO& SetBestLapTimeDiff(TimeVOPtr v) { return Set(*_bestLapTimeDiff, std::move(v)); }
    DriverDataVO& SetSector1Diff(TimeVOPtr v) { return Set(*_sector1TimeDiff, std::move(v)); }
    DriverDataVO& SetSector2Diff(TimeVOPtr v) { return Set(*_sector2TimeDiff, std::move(v)); }
    DriverDataVO& SetSector3Diff(TimeVOPtr v) { return Set(*_sector3TimeDiff, std::move(v)); }
    DriverDataVO& SetPitStopCount(CountVOPtr v) { return Set(*_pitStopCount2, std::move(v)); }
    DriverDataVO& SetLapCount(CountVOPtr v) { return Set(*_lapCount2, std::move(v)); }
    // NotifyTyreHistoryChanged writes this holder as well, from the last stint or with null, so an
    // age set directly lasts only until the next notification.
    DriverDataVO& SetTyreAge(CountVOPtr v) { return Set(*_tyreAge2, std::move(v)); }
    DriverDataVO& SetSectorTime1(TimeVOPtr v) { return Set(*_sectorTime12, std::move(v)); }
    DriverDataVO& SetSectorTime2(TimeVOPtr v) { return Set(*_sectorTime22, std::move(v)); }
    DriverDataVO& SetSectorTime3(TimeVOPtr v) { return Set(*_sectorTime32, std::move(v)); }
    DriverDataVO& SetSectorTimeCombined(std::shared_ptr<TimeVOCombined> v) {
        return Set(*_sectorTimeCombined, std::move(v));
    }
    DriverDataVO& SetSectorSpeed1(SpeedVOPtr v) { return Set(*_sectorSpeed12, std::move(v)); }
    DriverDataVO& SetSectorSpeed2(SpeedVOPtr v) { return Set(*_sectorSpeed22, std::move(v)); }
    DriverDataVO& SetSectorSpeed3(SpeedVOPtr v) { return Set(*_sectorSpeed32, std::move(v)); }
    DriverDataVO& SetBestSectorTime1(TimeVOPtr v) { return Set(*_bestSectorTime12, std::move(v)); }
    DriverDataVO& SetBestSectorTime2(TimeVOPtr v) { return Set(*_bestSectorTime22, std::move(v)); }
    DriverDataVO& SetBestSectorTime3(TimeVOPtr v) { return Set(*_bestSectorTime32, std::move(v)); }
    DriverDataVO& SetBestSectorSpeed1(SpeedVOPtr v) { return Set(*_bestSectorSpeed12, std::move(v)); }
    DriverDataVO& SetBestSectorSpeed2(SpeedVOPtr v) { return Set(*_bestSectorSpeed22, std::move(v)); }
    DriverDataVO& SetBestSectorSpeed3(SpeedVOPtr v) { return Set(*_bestSectorSpeed32, std::move(v)); }
    DriverDataVO& SetTopSpeed(SpeedVOPtr v) { return Set(*_topSpeed2, std::move(v)); }
    DriverDataVO& SetCurrentStint(ValueObjectPtr v) { return Set(*_currentStint, std::move(v)); }

    // Untyped twins: any value object in the same holder.
    DriverDataVO& SetPosition2(ValueObjectPtr v) { return Set(*_position2, std::move(v)); }
    // Shares its holder with SetBestLapTime, so whichever is called last wins. If this stores
    // something other than a TimeVO, BestLapTime gives none until a TimeVO is set again.
    DriverDataVO& SetBestLapTime2(ValueObjectPtr v) { return Set(*_bestLapTime2, std::move(v)); }
    DriverDataVO& SetGap2(ValueObjectPtr v) { return Set(*_gap2, std::move(v)); }
    DriverDataVO& SetInterval2(ValueObjectPtr v) { return Set(*_interval2, std::move(v)); }
    DriverDataVO& SetPitStopCount2(ValueObjectPtr v) { return Set(*_pitStopCount2, std::move(v)); }
    DriverDataVO& SetLapCount2(ValueObjectPtr v) { return Set(*_lapCount2, std::move(v)); }
    // The number is sector 1 followed by the suffix 2, not twelve: this writes the holder that
    // SectorTime1 reads. SetSectorTime22 is likewise sector 2 and SetSectorTime32 sector 3.
    DriverDataVO& SetSectorTime12(ValueObjectPtr v) { return Set(*_sectorTime12, std::move(v)); }
    DriverDataVO& SetSectorTime22(ValueObjectPtr v) { return Set(*_sectorTime22, std::move(v)); }
    DriverDataVO& SetSectorTime32(ValueObjectPtr v) { return Set(*_sectorTime32, std::move(v)); }
    DriverDataVO& SetSectorSpeed12(ValueObjectPtr v) { return Set(*_sectorSpeed12, std::move(v)); }
    DriverDataVO& SetSectorSpeed22(ValueObjectPtr v) { return Set(*_sectorSpeed22, std::move(v)); }
    DriverDataVO& SetSectorSpeed32(ValueObjectPtr v) { return Set(*_sectorSpeed32, std::move(v)); }
    DriverDataVO& SetBestSectorTime12(ValueObjectPtr v) { return Set(*_bestSectorTime12, std::move(v)); }
    DriverDataVO& SetBestSectorTime22(ValueObjectPtr v) { return Set(*_bestSectorTime22, std::move(v)); }
    DriverDataVO& SetBestSectorTime32(ValueObjectPtr v) { return Set(*_bestSectorTime32, std::move(v)); }
    DriverDataVO& SetBestSectorSpeed12(ValueObjectPtr v) { return Set(*_bestSectorSpeed12, std::move(v)); }
    DriverDataVO& SetBestSectorSpeed22(ValueObjectPtr v) { return Set(*_bestSectorSpeed22, std::move(v)); }
    DriverDataVO& SetBestSectorSpeed32(ValueObjectPtr v) { return Set(*_bestSectorSpeed32, std::move(v)); }
    DriverDataVO& SetTopSpeed2(ValueObjectPtr v) { return Set(*_topSpeed2, std::move(v)); }
    // Swaps the whole list. Adding to or removing from the list already held does not pass through
    // the holder, so it raises no holder event.
    DriverDataVO& SetStints(StintListPtr value) {
        _stints->SetValue(std::move(value));
        return *this;
    }

    // The tyre history and its last stint's cells (none when empty).
    const TyreHistory& TyreHistoryStints() const { return _tyreHistoryStints; }
    // Reads the end of the list at the time of the call, so a stint just added counts before
    // listeners have been told of it. The three reads below work alike.
    std::shared_ptr<TyreStartLapsVO> TyreStartLaps() const {
        return _tyreHistoryStints.empty() ? nullptr : _tyreHistoryStints.back()->TyreStartLaps();
    }
    std::shared_ptr<StintTotalLapsVO> StintTotalLaps() const {
        return _tyreHistoryStints.empty() ? nullptr : _tyreHistoryStints.back()->StintTotalLaps();
    }
    std::shared_ptr<TyreCompoundVO> TyreCompound() const {
        return _tyreHistoryStints.empty() ? nullptr : _tyreHistoryStints.back()->TyreCompound();
    }
    std::shared_ptr<StintBestVO> StintBestTime() const {
        return _tyreHistoryStints.empty() ? nullptr : _tyreHistoryStints.back()->StintBestTime();
    }
    // The new stint becomes the last one and so supplies the row's current tyre cells. It must not
    // be null, because the reads above and NotifyTyreHistoryChanged dereference the last entry. No
    // event is raised.
    void AddTyreHistoryStint(std::shared_ptr<TyreHistoryStintVO> stint) {
        _tyreHistoryStints.push_back(std::move(stint));
    }
    void RemoveTyreHistoryStints(std::size_t startIndex, std::size_t count);
    // Silent, like adding and removing. Until NotifyTyreHistoryChanged follows, listeners and the
    // tyre age cell still show the old stint.
    void ClearTyreHistory() { _tyreHistoryStints.clear(); }
    // Call once after a batch of additions, removals or a clear, so that listeners see the
    // finished list and not each step. It does not compare with the previous state: the events are
    // raised even when nothing changed.
    void NotifyTyreHistoryChanged();

    // The cell holders, named as views bind to them.
    const CellHolderPtr _background2 = CellHolder::InstanceOf();
    // The pointers are const, so a holder cannot be swapped for another while its value can still
    // change, even through a const row. That keeps existing bindings attached; it also rules out
    // assigning one row to another.
    const CellHolderPtr _position2 = CellHolder::InstanceOf();
    const CellHolderPtr _positionDelta2 = CellHolder::InstanceOf();
    const CellHolderPtr _lapTime2 = CellHolder::InstanceOf();
    const CellHolderPtr _driverGapTime = CellHolder::InstanceOf();
    const CellHolderPtr _bestLapTime2 = CellHolder::InstanceOf();
    const CellHolderPtr _gap2 = CellHolder::InstanceOf();
    const CellHolderPtr _interval2 = CellHolder::InstanceOf();
    const CellHolderPtr _intervalDiff = CellHolder::InstanceOf();
    const CellHolderPtr _lapTimeDiff = CellHolder::InstanceOf();
    const CellHolderPtr _bestLapTimeDiff = CellHolder::InstanceOf();
    const CellHolderPtr _sector1TimeDiff = CellHolder::InstanceOf();
    const CellHolderPtr _sector2TimeDiff = CellHolder::InstanceOf();
    const CellHolderPtr _sector3TimeDiff = CellHolder::InstanceOf();
    const CellHolderPtr _pitStopCount2 = CellHolder::InstanceOf();
    const CellHolderPtr _lapCount2 = CellHolder::InstanceOf();
    const CellHolderPtr _tyreAge2 = CellHolder::InstanceOf();
    // In these names the digit before the final 2 is the sector, while the difference holders
    // above carry it in the middle, as in _sector1TimeDiff. Views look holders up by the exact
    // name.
    const CellHolderPtr _sectorTime12 = CellHolder::InstanceOf();
    const CellHolderPtr _sectorTime22 = CellHolder::InstanceOf();
    const CellHolderPtr _sectorTime32 = CellHolder::InstanceOf();
    const CellHolderPtr _telemetry = CellHolder::InstanceOf();
    const CellHolderPtr _sectorTimeCombined = CellHolder::InstanceOf();
    const CellHolderPtr _sectorSpeed12 = CellHolder::InstanceOf();
    const CellHolderPtr _sectorSpeed22 = CellHolder::InstanceOf();
    const CellHolderPtr _sectorSpeed32 = CellHolder::InstanceOf();
    const CellHolderPtr _bestSectorTime12 = CellHolder::InstanceOf();
    const CellHolderPtr _bestSectorTime22 = CellHolder::InstanceOf();
    const CellHolderPtr _bestSectorTime32 = CellHolder::InstanceOf();
    const CellHolderPtr _bestSectorSpeed12 = CellHolder::InstanceOf();
    const CellHolderPtr _bestSectorSpeed22 = CellHolder::InstanceOf();
    const CellHolderPtr _bestSectorSpeed32 = CellHolder::InstanceOf();
    const CellHolderPtr _topSpeed2 = CellHolder::InstanceOf();
    // Separate from the tyre history: NotifyTyreHistoryChanged touches neither this holder nor
    // _stints, so builders must update them on their own.
    const CellHolderPtr _currentStint = CellHolder::InstanceOf();
    const std::shared_ptr<StintsHolder> _stints = std::make_shared<StintsHolder>();

    // The list that the name lookup and HolderNames walk. A holder declared above but missing here
    // still works through its setter, yet HolderByName gives none for it. The order here is the
    // order HolderNames returns. Names are taken from the identifiers, so renaming a member also
    // changes the name that views must ask for. The empty lists leave the private fields
    // undescribed.
    BOOST_DESCRIBE_CLASS(DriverDataVO, (ValueObject),
                         (_background2, _position2, _positionDelta2, _lapTime2, _driverGapTime, _bestLapTime2,
                          _gap2, _interval2, _intervalDiff, _lapTimeDiff, _bestLapTimeDiff, _sector1TimeDiff,
                          _sector2TimeDiff, _sector3TimeDiff, _pitStopCount2, _lapCount2, _tyreAge2,
                          _sectorTime12, _sectorTime22, _sectorTime32, _telemetry, _sectorTimeCombined,
                          _sectorSpeed12, _sectorSpeed22, _sectorSpeed32, _bestSectorTime12,
                          _bestSectorTime22, _bestSectorTime32, _bestSectorSpeed12, _bestSectorSpeed22,
                          _bestSectorSpeed32, _topSpeed2, _currentStint, _stints),
                         (), ())

private:
    // The dynamic cast gives null both for an empty holder and for a cell of an unrelated type, so
    // callers cannot tell the two apart. The result shares ownership with the holder and stays
    // valid after the cell is replaced.
    template <class C> static std::shared_ptr<C> As(const CellHolderPtr& holder) {
        return std::dynamic_pointer_cast<C>(holder->Value());
    }

    SpeedVOPtr _speedTrapSpeed;
    PositionZVOPtr _positionZ;
    // In order of adding, with the current stint last. The accessors and the notification rely on
    // that position, so a stint put elsewhere would not supply the current tyre cells.
    TyreHistory _tyreHistoryStints;
    std::string _racingNumber;
};

using DriverDataVOPtr = std::shared_ptr<DriverDataVO>;

// A safety car's row on the circuit map.
class SafetyDriverDataVO : public ValueObjectOf<SafetyDriverDataVO, DriverDataVO> {};

// Rows without data that draw a line between driver rows, placed by a half-step Order.
class SeparatorLineVO : public ValueObject {
protected:
    // Protected, so a plain separator cannot be made directly; one of the derived kinds is needed,
    // and its type tells which line it is.
    SeparatorLineVO() = default;
};

// A knock-out line (in a race also the line after tenth place).
class KOSeparatorLineVO : public ValueObjectOf<KOSeparatorLineVO, SeparatorLineVO> {};

// The qualifying danger-zone line.
class DangerZoneSeparatorLineVO : public ValueObjectOf<DangerZoneSeparatorLineVO, SeparatorLineVO> {};

} // namespace Korvane::Timing
