// Model of the "PitLaneTimeCollection" topic, which the module does not subscribe.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/PitLaneTime.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string_view>

namespace StreamFeeds {

class PitLaneTimeCollection {
public:
    static constexpr std::string_view FeedNameAttribute = "PitLaneTimeCollection";

    StreamLibrary::Dictionary<std::shared_ptr<PitLaneTime>> PitTimes;

    BOOST_DESCRIBE_CLASS(PitLaneTimeCollection, (), (PitTimes), (), ())
};

} // namespace StreamFeeds
