// Speed cells: speed trap, top speed, sector speeds and best sector speeds.
#pragma once

#include "feed/topics/DriverLineSector.h"
#include "feed/topics/TimingStats.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"
#include "model/cells/TextStateValueObject.h"

namespace Korvane::Timing {

class SpeedVO : public TextStateValueObject<SpeedState, SpeedVO> {
protected:
    SpeedVO() = default;
};

using SpeedVOPtr = std::shared_ptr<SpeedVO>;

class SpeedTrapVO : public ValueObjectOf<SpeedTrapVO, SpeedVO> {
public:
    static SpeedState GetState(const StreamFeeds::DriverLine* dto, const StreamFeeds::DriverLineStat* stat);
};

class TopSpeedVO : public ValueObjectOf<TopSpeedVO, SpeedVO> {
public:
    static SpeedState GetState(const StreamFeeds::DriverLine* driverLine,
                               const StreamFeeds::TimingStats::LineEntry* dto);
};

class SectorSpeedVO : public ValueObjectOf<SectorSpeedVO, SpeedVO> {
public:
    static SpeedState GetState(const SpeedVO* speed, const StreamFeeds::DriverLine* dto,
                               const StreamFeeds::DriverLineSector* sector,
                               const StreamFeeds::DriverLineStat* stat, bool expired);
};

class BestSectorSpeedVO : public ValueObjectOf<BestSectorSpeedVO, SpeedVO> {
public:
    static SpeedState GetState(const StreamFeeds::DriverLine* dto,
                               const StreamFeeds::TimingStats::PositionEntry* sector);
};

} // namespace Korvane::Timing
