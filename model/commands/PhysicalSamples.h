// Telemetry and map positions at the playback time, interpolated between the two stored samples
// around it. The queues are short (the samples around the current time), so they are scanned.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "map/MapProjection.h"

#include <optional>
#include <string_view>

namespace Korvane::Timing {

class PhysicalSamples {
public:
    // The car's telemetry at now; none without samples or when the one sample used lacks the car.
    static std::optional<StreamFeeds::CarData::Car> CarAt(const StreamFeeds::OmbrixData2::CarDataQueue* queue,
                                                          engine::DateTime now,
                                                          std::string_view racingNumber);
    // The car's sampled position at now. Positions are interpolated only when both ends project to
    // a usable point on the map on screen; otherwise the later sample's entry is taken.
    static std::optional<StreamFeeds::PositionEntry>
    PositionAt(const StreamFeeds::OmbrixData2::PositionQueue* queue, engine::DateTime now,
               std::string_view racingNumber, const MapProjection* map);

    // Between two samples: progress from the earlier to the later, clamped to 0..1.
    static float Progress(engine::DateTime earlier, engine::DateTime later, engine::DateTime now);
    static StreamFeeds::CarData::Car Interpolate(const StreamFeeds::CarData::Car* earlier,
                                                 const StreamFeeds::CarData::Car* later, float progress);
};

} // namespace Korvane::Timing
