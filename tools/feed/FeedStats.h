// What a load put into the stores: entries, full keyframes and bytes per topic, with totals and the
// session's time range and the load's speed.
#pragma once

#include "feed/processor/OmbrixDataProcessor2.h"
#include "tools/feed/ArchiveLoader.h"

#include <boost/json/value.hpp>
#include <cstdint>

namespace FeedTool {

struct StoreCounts {
    std::int64_t Entries = 0;
    std::int64_t Keyframes = 0; // entries holding a full state
    std::uint64_t StoredBytes = 0;
};

StoreCounts CountStore(const FeedHandler::FeedStore& store);

boost::json::value StatsJson(const ArchiveLoad& load, StreamFeeds::OmbrixDataProcessor2& processor);

} // namespace FeedTool
