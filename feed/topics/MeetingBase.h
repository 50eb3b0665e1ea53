// An event of the season index, without its sessions.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <string>

namespace StreamFeeds {

// Holds the descriptive fields of an event, with nested country and circuit types that
// SessionInfo::MeetingInfo reuses through aliases, while Meeting derives from it to add the
// sessions.
class MeetingBase {
public:
    class CountryInfo {
    public:
        int32_t Key = 0;
        std::string Code;
        std::string Name;

        BOOST_DESCRIBE_CLASS(CountryInfo, (), (Key, Code, Name), (), ())
    };

    class CircuitInfo {
    public:
        int32_t Key = 0;
        std::string ShortName;

        BOOST_DESCRIBE_CLASS(CircuitInfo, (), (Key, ShortName), (), ())
    };

    int32_t Key = 0;
    std::string Code;
    int32_t Number = 0;
    std::string Location;
    std::string OfficialName;
    std::string Name;
    // Country and Circuit start as null pointers, unlike the value fields around them, so readers
    // have to test them first.
    std::shared_ptr<CountryInfo> Country;
    std::shared_ptr<CircuitInfo> Circuit;

    BOOST_DESCRIBE_CLASS(MeetingBase, (), (Key, Code, Number, Location, OfficialName, Name, Country, Circuit),
                         (), ())
};

} // namespace StreamFeeds
