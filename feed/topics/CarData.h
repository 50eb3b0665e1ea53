// State of the compressed "CarData.z" topic: telemetry samples. Read through CarExtensions.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/library/Containers.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>

namespace StreamFeeds {

class CarData {
public:
    class Car {
    public:
        StreamLibrary::Dictionary<int32_t> Channels; // channel number in decimal to value

        BOOST_DESCRIBE_CLASS(Car, (), (Channels), (), ())
    };

    class Entry {
    public:
        engine::DateTime Utc;
        StreamLibrary::Dictionary<std::shared_ptr<Car>> Cars; // by racing number

        BOOST_DESCRIBE_CLASS(Entry, (), (Utc, Cars), (), ())
    };

    StreamLibrary::Array<std::shared_ptr<Entry>> Entries;

    BOOST_DESCRIBE_CLASS(CarData, (), (Entries), (), ())
};

} // namespace StreamFeeds
