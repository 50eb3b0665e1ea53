/*
 * Holds a car's map position and derives its status from the position entry and the timing line.
 */
#include "model/cells/PositionZVO.h"

#include "feed/topics/DriverQualifyingLine.h"

namespace Korvane::Timing {

using namespace StreamFeeds;

PositionZVO& PositionZVO::SetPosition(engine::Vector3 value) {
    const engine::Vector3 d(value.x - _position.x, value.y - _position.y, value.z - _position.z);
    // The limit applies to the squared distance, so moves under about 0.00001 units are ignored.
    // The stored position stays put meanwhile, so tiny steps add up until they pass it.
    if (d.sqrMagnitude() < 9.9999994e-11f) return *this;
    _position = value;
    OnPositionChanged.Invoke(value);
    return *this;
}

PositionStatus PositionStatusUtil::GetStatus(const PositionEntry& dto, const DriverLine* driverLine) {
    // The line outranks the entry: a retired car is Stopped even if its entry says OnTrack.
    // Without a line the entry alone decides.
    if (driverLine) {
        if (driverLine->Stopped || driverLine->Retired) return PositionStatus::Stopped;
        if (cell_detail::KnockedOut(driverLine)) return PositionStatus::Stopped;
        if (driverLine->InPit) return PositionStatus::InPit;
    }
    switch (dto.Status) {
    case PositionEntry::StatusEnum::OnTrack:
        return PositionStatus::OnTrack;
    case PositionEntry::StatusEnum::OffTrack:
        return PositionStatus::OffTrack;
    case PositionEntry::StatusEnum::Invalid:
        return PositionStatus::Invalid;
    case PositionEntry::StatusEnum::Withheld:
        return PositionStatus::Withheld;
    }
    return PositionStatus::Unknown;
}

// Goes by the line alone, not the entry's status; no line gives false.
bool PositionStatusUtil::IsOnTrack(const DriverLine* driverLine) {
    return driverLine && !driverLine->InPit && !driverLine->Retired && !driverLine->Stopped;
}

} // namespace Korvane::Timing
