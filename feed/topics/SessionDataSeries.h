// State of the "SessionData" topic: lap, qualifying-part and status events in time order.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/topics/SessionStatus.h"
#include "feed/topics/TrackStatus.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace StreamFeeds {

class SessionDataSeries {
public:
    class SessionEvent {
    public:
        engine::DateTime Utc;
        std::optional<int32_t> Lap;
        std::optional<int32_t> QualifyingPart;

        BOOST_DESCRIBE_CLASS(SessionEvent, (), (Utc, Lap, QualifyingPart), (), ())
    };

    class StatusEvent {
    public:
        engine::DateTime Utc;
        // Qualified: the members reuse the names of their enumerations' classes.
        std::optional<StreamFeeds::SessionStatus::StatusEnum> SessionStatus;
        std::optional<StreamFeeds::TrackStatus::StatusEnum> TrackStatus;

        BOOST_DESCRIBE_CLASS(StatusEvent, (), (Utc, SessionStatus, TrackStatus), (), ())
    };

    std::vector<std::shared_ptr<SessionEvent>> Series;
    std::vector<std::shared_ptr<StatusEvent>> StatusSeries;

    BOOST_DESCRIBE_CLASS(SessionDataSeries, (), (Series, StatusSeries), (), ())
};

} // namespace StreamFeeds
