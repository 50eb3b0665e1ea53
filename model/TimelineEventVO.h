// One mark of the scrubber's timeline: a track-status or session-status event at a time.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "framework/values/ValueObject.h"

#include <boost/describe/enum.hpp>
#include <memory>

namespace Korvane {

enum class TimelineEventType : int32_t {
    AllClear = 0,
    RedFlag = 1,
    SafetyCar = 2,
    VirtualSafetyCar = 3,
    YellowFlag = 4,
    Started = 5,
    Ends = 6,
    Inactive = 7,
    Finished = 8,
};
BOOST_DESCRIBE_ENUM(TimelineEventType, AllClear, RedFlag, SafetyCar, VirtualSafetyCar, YellowFlag, Started,
                    Ends, Inactive, Finished)

class TimelineEventVO : public Quillory::Common::Model::VO::ValueObjectOf<TimelineEventVO> {
public:
    TimelineEventType RaceState = TimelineEventType::AllClear;
    engine::DateTime EventTime;
    engine::TimeSpan Timestamp; // from the session's first data

    TimelineEventVO& SetTimestamp(engine::TimeSpan value) {
        Timestamp = value;
        return *this;
    }
    TimelineEventVO& SetEventTime(engine::DateTime value) {
        EventTime = value;
        return *this;
    }
    TimelineEventVO& SetSate(TimelineEventType value) {
        RaceState = value;
        return *this;
    }
};

// Asks for the timeline events (Prepared false) and announces them ready (Prepared true).
class RebuildSessionAsItHappenedEvents : public Messaging::MessageOf<RebuildSessionAsItHappenedEvents> {
public:
    auto SetIsPrepared(bool value) { return Set(Prepared, value); }
    bool Prepared = false;
};

} // namespace Korvane
