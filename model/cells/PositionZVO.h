// A car's status and coordinates on the circuit map (feed X and Y as x and z), and how the status
// follows from the feed.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "feed/topics/PositionEntry.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"

namespace Korvane::Timing {

// A plain object, not a value object: it has no identifier or order.
class PositionZVO : public ValueObjectOf<PositionZVO, Quillory::Common::Model::PropertyOwner> {
public:
    engine::Event<PositionStatus> OnStatusChanged;
    engine::Event<engine::Vector3> OnPositionChanged;

    PositionStatus Status() const { return _status; }
    engine::Vector3 Position() const { return _position; }

    PositionZVO& SetStatus(PositionStatus value) {
        Change(_status, value, OnStatusChanged);
        return *this;
    }
    // Moves below 1e-10 squared are no move.
    PositionZVO& SetPosition(engine::Vector3 value);
    PositionZVO& SetPosition(int x, int z) { return SetPosition(engine::Vector3(float(x), 0.0f, float(z))); }
    PositionZVO& SetPosition(int x, int y, int z) {
        return SetPosition(engine::Vector3(float(x), float(y), float(z)));
    }

private:
    PositionStatus _status = PositionStatus::Unknown;
    engine::Vector3 _position{};
};

using PositionZVOPtr = std::shared_ptr<PositionZVO>;

class PositionStatusUtil {
public:
    // The line may be absent (a safety car has none).
    static PositionStatus GetStatus(const StreamFeeds::PositionEntry& dto,
                                    const StreamFeeds::DriverLine* driverLine);
    // Present, and neither in the pit, retired nor stopped.
    static bool IsOnTrack(const StreamFeeds::DriverLine* driverLine);
};

} // namespace Korvane::Timing
