// One year of the season index.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/Meeting.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>

namespace StreamFeeds {

class Season {
public:
    int32_t Year = 0;
    StreamLibrary::Array<std::shared_ptr<Meeting>> Meetings;

    BOOST_DESCRIBE_CLASS(Season, (), (Year, Meetings), (), ())
};

} // namespace StreamFeeds
