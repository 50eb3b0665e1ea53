/*
 * Measures what a load left in the stores and writes it as JSON. StatsJson walks the topics of the
 * load, counts each one's store with CountStore, and adds the counts to a running total that is
 * written in the same shape as a single topic. File sizes and elapsed time come from the load
 * result, the epoch and end from the processor, so it must run after loading.
 */
#include "tools/feed/FeedStats.h"

#include "engine/json/JsonMapping.h"
#include "feed/handler/FeedStore.h"

namespace FeedTool {

namespace {

void Add(StoreCounts& total, const StoreCounts& counts) {
    total.Entries += counts.Entries;
    total.Keyframes += counts.Keyframes;
    total.StoredBytes += counts.StoredBytes;
}

void AddCounts(boost::json::object& json, const StoreCounts& counts, std::uint64_t fileBytes) {
    json["Entries"] = counts.Entries;
    json["Keyframes"] = counts.Keyframes;
    json["Bytes"] = fileBytes;
    json["StoredBytes"] = counts.StoredBytes;
}

} // namespace

// An entry is a keyframe when its KeyframeIndex is its own index. Indexes 0, 0, 0, 3, 3 thus count
// two keyframes, entries 0 and 3.
StoreCounts CountStore(const FeedHandler::FeedStore& store) {
    StoreCounts counts;
    counts.Entries = store.Frames();
    for (int32_t i = 0; i < counts.Entries; ++i)
        if (store.GetEntry(i).KeyframeIndex == i) ++counts.Keyframes;
    counts.StoredBytes = store.MemoryUsage();
    return counts;
}

boost::json::value StatsJson(const ArchiveLoad& load, StreamFeeds::OmbrixDataProcessor2& processor) {
    boost::json::object topics;
    StoreCounts total;
    for (const auto& topic : load.Topics) {
        StoreCounts counts;
        // A topic without a handler keeps zero counts but is still listed.
        if (auto handler = processor.GetFeedHandler(topic.Topic)) counts = CountStore(handler->Store());
        Add(total, counts);
        boost::json::object json;
        json["File"] = topic.Found ? boost::json::value(topic.File.filename().string()) : nullptr;
        AddCounts(json, counts, topic.Bytes);
        if (!topic.Error.empty()) json["Error"] = topic.Error;
        topics[topic.Topic] = std::move(json);
    }
    const engine::DateTime epoch = processor.Epoc();
    const bool hasEpoch = epoch != engine::DateTime::MinValue();
    const double seconds = load.Elapsed.count();
    boost::json::object stats;
    stats["SessionType"] = load.SessionType;
    // Without an epoch a duration cannot be measured either, so both fields are null.
    stats["Epoch"] = hasEpoch ? engine::json::ToJson(epoch) : nullptr;
    stats["Duration"] = hasEpoch ? engine::json::ToJson(processor.End() - epoch) : nullptr;
    stats["LoadSeconds"] = seconds;
    // A megabyte is 1e6 bytes here: 50,000,000 bytes in 2 seconds give 25. The test avoids
    // dividing by zero when no time was measured.
    stats["MBPerSecond"] = seconds > 0 ? double(load.Bytes()) / 1e6 / seconds : 0.0;
    stats["Topics"] = std::move(topics);
    boost::json::object totals;
    AddCounts(totals, total, load.Bytes());
    stats["Totals"] = std::move(totals);
    return stats;
}

} // namespace FeedTool
