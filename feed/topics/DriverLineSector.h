// One sector of a car's line, with its mini-sectors.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/DriverLineStat.h"
#include "feed/topics/Segment.h"

#include <boost/describe/class.hpp>
#include <memory>

namespace StreamFeeds {

class DriverLineSector : public DriverLineStat {
public:
    bool Stopped = false;
    StreamLibrary::Array<std::shared_ptr<Segment>> Segments;

    BOOST_DESCRIBE_CLASS(DriverLineSector, (DriverLineStat), (Stopped, Segments), (), ())
};

} // namespace StreamFeeds
