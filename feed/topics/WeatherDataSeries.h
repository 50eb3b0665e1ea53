// Model of the "WeatherDataSeries" topic, which the module does not subscribe.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/topics/WeatherData.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace StreamFeeds {

// Holds a list of weather states, each paired with a timestamp, and describes its members to
// Boost.Describe so that generic code can reach them by name.
class WeatherDataSeries {
public:
    static constexpr std::string_view FeedNameAttribute = "WeatherDataSeries";

    class Sample {
    public:
        engine::DateTime Timestamp;
        std::shared_ptr<WeatherData> Weather;

        BOOST_DESCRIBE_CLASS(Sample, (), (Timestamp, Weather), (), ())
    };

    // Entries and their Weather are both shared pointers, so either may be null.
    std::vector<std::shared_ptr<Sample>> Series;

    BOOST_DESCRIBE_CLASS(WeatherDataSeries, (), (Series), (), ())
};

} // namespace StreamFeeds
