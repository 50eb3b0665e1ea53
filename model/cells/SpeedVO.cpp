/*
 * Chooses the look of each speed cell from the car's timing line and statistics. Every GetState
 * runs its tests from top to bottom and the first match wins, so the order of the tests is the
 * priority of the states. The functions are static and store nothing; the state they answer still
 * has to be set on the cell.
 */
#include "model/cells/SpeedVO.h"

namespace Korvane::Timing {

using namespace StreamFeeds;
using cell_detail::KnockedOut;

namespace {
SpeedState ByFlags(const DriverLineStat* stat) {
    // Overall best is tested first, so a speed carrying both flags shows as OverallBest.
    if (stat && stat->OverallFastest) return SpeedState::OverallBest;
    if (stat && stat->PersonalFastest) return SpeedState::PersonalBest;
    return SpeedState::Default;
}
} // namespace

SpeedState SpeedTrapVO::GetState(const DriverLine* dto, const DriverLineStat* stat) {
    // A knocked-out car's trap speed keeps the plain look.
    if (KnockedOut(dto)) return SpeedState::Default;
    return ByFlags(stat);
}

SpeedState TopSpeedVO::GetState(const DriverLine* driverLine, const TimingStats::LineEntry* dto) {
    if (KnockedOut(driverLine)) return SpeedState::KnockedOut;
    if (dto) {
        const auto* trap = dto->BestSpeeds.Find("ST");
        // The entry may be missing, be null or have an empty value; each of these leads to Hidden.
        if (trap && *trap && !(*trap)->Value.empty()) return SpeedState::Default;
    }
    return SpeedState::Hidden;
}

SpeedState SectorSpeedVO::GetState(const SpeedVO* speed, const DriverLine* dto,
                                   const DriverLineSector* sector, const DriverLineStat* stat, bool expired) {
    if (KnockedOut(dto)) return SpeedState::KnockedOut;
    if (!speed || speed->Text().empty()) return SpeedState::Hidden;
    if (expired) return SpeedState::Expired;
    if (sector && sector->Stopped) return SpeedState::Stopped;
    return ByFlags(stat);
}

SpeedState BestSectorSpeedVO::GetState(const DriverLine* dto, const TimingStats::PositionEntry* sector) {
    if (KnockedOut(dto)) return SpeedState::KnockedOut;
    // A missing rank is not hidden: it gives PersonalBest, just as rank 2 does.
    if (sector && sector->Position && *sector->Position == 1) return SpeedState::OverallBest;
    return SpeedState::PersonalBest;
}

} // namespace Korvane::Timing
