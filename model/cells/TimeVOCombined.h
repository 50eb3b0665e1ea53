// The three sector-time cells of a row, for the display that shows them side by side.
#pragma once

#include "model/cells/TimeVO.h"

namespace Korvane::Timing {

class TimeVOCombined : public ValueObject {
public:
    // SectorChanged(sectorData, sector).
    engine::Event<const TimeVOPtr&, SectorType> OnSectorChanged;

    const TimeVOPtr& Sector1() const { return _sector1TimeVo; }
    const TimeVOPtr& Sector2() const { return _sector2TimeVo; }
    const TimeVOPtr& Sector3() const { return _sector3TimeVo; }

    // Each raises only when handed another cell object.
    virtual TimeVOCombined& SetSector1(const TimeVOPtr& value) {
        return Set(_sector1TimeVo, value, SectorType::Sector1);
    }
    virtual TimeVOCombined& SetSector2(const TimeVOPtr& value) {
        return Set(_sector2TimeVo, value, SectorType::Sector2);
    }
    virtual TimeVOCombined& SetSector3(const TimeVOPtr& value) {
        return Set(_sector3TimeVo, value, SectorType::Sector3);
    }

private:
    TimeVOCombined& Set(TimeVOPtr& field, const TimeVOPtr& value, SectorType sector) {
        // The same sector object, not an equal one (it changes in place); the event names the sector.
        if (field == value) return *this;
        field = value;
        OnSectorChanged.Invoke(field, sector);
        return *this;
    }

    TimeVOPtr _sector1TimeVo;
    TimeVOPtr _sector2TimeVo;
    TimeVOPtr _sector3TimeVo;
};

class SectorTimeVOCombined : public ValueObjectOf<SectorTimeVOCombined, TimeVOCombined> {};

} // namespace Korvane::Timing
