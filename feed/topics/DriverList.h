// State of the "DriverList" topic: racing number to driver.
#pragma once

#include "feed/library/Containers.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace StreamFeeds {

class Driver {
public:
    std::string RacingNumber;
    std::string BroadcastName;
    std::string FullName;
    std::string Tla;
    std::optional<int32_t> Line; // row on the timing screen
    std::string TeamName;
    std::string TeamColour; // hexadecimal digits
    std::string FirstName;
    std::string LastName;
    std::string HeadshotUrl;

    BOOST_DESCRIBE_CLASS(Driver, (),
                         (RacingNumber, BroadcastName, FullName, Tla, Line, TeamName, TeamColour, FirstName,
                          LastName, HeadshotUrl),
                         (), ())
};

// A map topic: the delta engine recognises it by its Dictionary base, so it has no member list.
class DriverList : public StreamLibrary::Dictionary<std::shared_ptr<Driver>> {};

} // namespace StreamFeeds
