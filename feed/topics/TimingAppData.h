// State of the "TimingAppData" topic: racing number to timing-app line.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/TimingAppLine.h"

#include <boost/describe/class.hpp>
#include <memory>

namespace StreamFeeds {

class TimingAppData {
public:
    StreamLibrary::Dictionary<std::shared_ptr<TimingAppLine>> Lines;

    BOOST_DESCRIBE_CLASS(TimingAppData, (), (Lines), (), ())
};

} // namespace StreamFeeds
