// State of the compressed "Position.z" topic: the latest position samples.
#pragma once

#include "feed/topics/PositionBlock.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace StreamFeeds {

class PositionSeries {
public:
    static constexpr std::string_view FeedNameAttribute = "Position";

    std::vector<std::shared_ptr<PositionBlock>> Position;

    BOOST_DESCRIBE_CLASS(PositionSeries, (), (Position), (), ())
};

} // namespace StreamFeeds
