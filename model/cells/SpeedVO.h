// Speed cells: speed trap, top speed, sector speeds and best sector speeds.
#pragma once

#include "feed/topics/DriverLineSector.h"
#include "feed/topics/TimingStats.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"
#include "model/cells/TextStateValueObject.h"

namespace Korvane::Timing {

// Gives the four kinds one common type, so a SpeedVOPtr can hold any of them. The setters
// inherited from the text-and-state cell answer SpeedVO&, not the concrete kind.
class SpeedVO : public TextStateValueObject<SpeedState, SpeedVO> {
protected:
    SpeedVO() = default;
};

using SpeedVOPtr = std::shared_ptr<SpeedVO>;

// C is the deriving class itself, which lets one template supply correctly typed factories to each
// kind. A new kind derives from SpeedCell of itself and adds its own GetState.
template <class C> class SpeedCell : public SpeedVO {
public:
    static std::shared_ptr<C> InstanceOf() { return std::make_shared<C>(); }
    static std::shared_ptr<C> GetInstance() { return InstanceOf(); }
    static std::shared_ptr<C> GetInstance(const SpeedVOPtr& existing) {
        return cell_detail::Reuse<C>(existing);
    }
};

class SpeedTrapVO : public SpeedCell<SpeedTrapVO> {
public:
    static SpeedState GetState(const StreamFeeds::DriverLine* dto, const StreamFeeds::DriverLineStat* stat);
};

class TopSpeedVO : public SpeedCell<TopSpeedVO> {
public:
    static SpeedState GetState(const StreamFeeds::DriverLine* driverLine,
                               const StreamFeeds::TimingStats::LineEntry* dto);
};

class SectorSpeedVO : public SpeedCell<SectorSpeedVO> {
public:
    // Reads the text of the speed cell, so set the text before asking for the state; otherwise the
    // answer reflects the previous text. A null cell counts as one without text.
    static SpeedState GetState(const SpeedVO* speed, const StreamFeeds::DriverLine* dto,
                               const StreamFeeds::DriverLineSector* sector,
                               const StreamFeeds::DriverLineStat* stat, bool expired);
};

class BestSectorSpeedVO : public SpeedCell<BestSectorSpeedVO> {
public:
    static SpeedState GetState(const StreamFeeds::DriverLine* dto,
                               const StreamFeeds::TimingStats::PositionEntry* sector);
};

} // namespace Korvane::Timing
