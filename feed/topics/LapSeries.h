// Model of the "LapSeries" topic, which the module does not subscribe: each car's position per lap.
#pragma once

#include "feed/library/Containers.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace StreamFeeds {

// LapSeries::DriverLapPosition; declared first so that the map base below can name it.
class LapSeriesDriverLapPosition {
public:
    std::string RacingNumber;
    StreamLibrary::Array<std::string> LapPosition;

    BOOST_DESCRIBE_CLASS(LapSeriesDriverLapPosition, (), (RacingNumber, LapPosition), (), ())
};

// A map topic by racing number (no member list, like the other map topics).
class LapSeries : public StreamLibrary::Dictionary<std::shared_ptr<LapSeriesDriverLapPosition>> {
public:
    static constexpr std::string_view FeedNameAttribute = "LapSeries";

    using DriverLapPosition = LapSeriesDriverLapPosition;
};

} // namespace StreamFeeds
