// One position sample: every car's place at one instant.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/library/Containers.h"
#include "feed/topics/PositionEntry.h"

#include <boost/describe/class.hpp>
#include <memory>

namespace StreamFeeds {

class PositionBlock {
public:
    engine::DateTime Timestamp;
    StreamLibrary::Dictionary<std::shared_ptr<PositionEntry>> Entries; // by racing number

    BOOST_DESCRIBE_CLASS(PositionBlock, (), (Timestamp, Entries), (), ())
};

} // namespace StreamFeeds
