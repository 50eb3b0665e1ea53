// Top of the season index: the years and where each year's index lives.
#pragma once

#include "feed/library/Containers.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <string>

namespace StreamFeeds {

class Seasons {
public:
    class Item {
    public:
        int32_t Year = 0;
        std::string Path;

        BOOST_DESCRIBE_CLASS(Item, (), (Year, Path), (), ())
    };

    StreamLibrary::Array<std::shared_ptr<Item>> Years;

    BOOST_DESCRIBE_CLASS(Seasons, (), (Years), (), ())
};

} // namespace StreamFeeds
