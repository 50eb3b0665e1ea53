// One mini-sector of a timing line's sector.
#pragma once

#include "feed/topics/TimingValueFlags.h"

#include <boost/describe/class.hpp>

namespace StreamFeeds {

class Segment {
public:
    TimingValueFlags Status = TimingValueFlags::None;

    BOOST_DESCRIBE_CLASS(Segment, (), (Status), (), ())
};

} // namespace StreamFeeds
