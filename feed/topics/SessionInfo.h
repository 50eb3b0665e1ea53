// State of the "SessionInfo" topic and content of "SessionInfo.json": the session and its event.
#pragma once

#include "feed/topics/MeetingBase.h"
#include "feed/topics/Session.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <string>

namespace StreamFeeds {

class SessionInfo : public Session {
public:
    class MeetingInfo {
    public:
        // Same shapes as the season index's.
        using CountryInfo = MeetingBase::CountryInfo;
        using CircuitInfo = MeetingBase::CircuitInfo;

        int32_t Key = 0;
        std::string Name;
        std::string OfficialName;
        std::string Location;
        std::shared_ptr<CountryInfo> Country;
        std::shared_ptr<CircuitInfo> Circuit;

        BOOST_DESCRIBE_CLASS(MeetingInfo, (), (Key, Name, OfficialName, Location, Country, Circuit), (), ())
    };

    std::shared_ptr<MeetingInfo> Meeting;

    BOOST_DESCRIBE_CLASS(SessionInfo, (Session), (Meeting), (), ())
};

} // namespace StreamFeeds
