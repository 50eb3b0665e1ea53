// One session of the season index; also the session part of the "SessionInfo" topic.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace StreamFeeds {

class Session {
public:
    int32_t Key = 0;
    std::string Type; // "Practice", "Qualifying" or "Race"
    std::optional<int32_t> Number;
    std::string Name;
    std::optional<engine::DateTime> StartDate; // local time of the circuit
    std::optional<engine::DateTime> EndDate;   // local time of the circuit
    engine::TimeSpan GmtOffset;
    std::string Path; // folder of the session's archive files

    BOOST_DESCRIBE_CLASS(Session, (), (Key, Type, Number, Name, StartDate, EndDate, GmtOffset, Path), (), ())
};

} // namespace StreamFeeds
