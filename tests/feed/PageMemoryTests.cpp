#include "feed/handler/TextArena.h"
#include "feed/library/PageMemory.h"

#include <boost/json/monotonic_resource.hpp>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using StreamLibrary::PageArray;
using StreamLibrary::PageBlock;
using StreamLibrary::PageCache;

struct Item {
    int64_t ticks;
    int32_t index;
};

// Growing past each page boundary and shrinking keeps every item, in order.
TEST(PageMemory, ArrayKeepsItsItemsAcrossGrowthAndShrinking) {
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, PageBlock::PageSize() / sizeof(Item),
                              PageBlock::PageSize() / sizeof(Item) + 1, std::size_t{100'000}}) {
        PageArray<Item> items;
        for (std::size_t i = 0; i < count; ++i)
            items.push_back({int64_t(i) * 7, int32_t(i)});
        items.shrink_to_fit();
        ASSERT_EQ(items.size(), count);
        EXPECT_EQ(items.Bytes(), PageBlock::RoundUp(count * sizeof(Item))) << count;
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(items[i].ticks, int64_t(i) * 7) << count;
        if (count) {
            items.push_back({-1, -1});
            EXPECT_EQ(items.back().index, -1);
            EXPECT_EQ(items[count - 1].index, int32_t(count - 1));
        }
    }
}

TEST(PageMemory, ResizedBlockKeepsItsContents) {
    PageBlock block(10);
    ASSERT_EQ(block.Size(), PageBlock::PageSize());
    block.Data()[0] = 'a';
    block.Data()[block.Size() - 1] = 'z';
    const std::size_t first = block.Size();
    block.Resize(first * 40);
    EXPECT_EQ(block.Data()[0], 'a');
    EXPECT_EQ(block.Data()[first - 1], 'z');
    block.Resize(1);
    EXPECT_EQ(block.Data()[0], 'a');
    block.Resize(0);
    EXPECT_EQ(block.Data(), nullptr);
}

// While a read runs, freed blocks serve the next taker of their size until the cache is released;
// a block too large for what the cache keeps leaves memory at once.
TEST(PageMemory, CacheReusesFreedBlocksUntilReleased) {
    PageCache::ReleaseCached();
    const PageCache::InUse reading;
    PageBlock block = PageCache::Take(1000);
    EXPECT_EQ(block.Size(), PageCache::SmallestBlock);
    char* const pages = block.Data();
    PageCache::Give(std::move(block));
    EXPECT_EQ(PageCache::Cached(), PageCache::SmallestBlock);
    PageBlock again = PageCache::Take(PageCache::SmallestBlock);
    EXPECT_EQ(again.Data(), pages);
    EXPECT_EQ(PageCache::Cached(), 0u);
    EXPECT_EQ(PageCache::Take(PageCache::SmallestBlock + 1).Size(), 2 * PageCache::SmallestBlock);

    PageCache::Give(PageCache::Take(PageCache::MaxCached + 1));
    PageCache::Give(std::move(again));
    EXPECT_EQ(PageCache::Cached(), PageCache::SmallestBlock);
    PageCache::ReleaseCached();
    EXPECT_EQ(PageCache::Cached(), 0u);
}

// The cache keeps blocks only while some read runs, and empties when the last one ends.
TEST(PageMemory, CacheKeepsBlocksOnlyWhileAReadRuns) {
    PageCache::ReleaseCached();
    PageCache::Give(PageCache::Take(1));
    EXPECT_EQ(PageCache::Cached(), 0u);
    std::optional<PageCache::InUse> first(std::in_place);
    {
        const PageCache::InUse second;
        PageCache::Give(PageCache::Take(1));
        EXPECT_EQ(PageCache::Cached(), PageCache::SmallestBlock);
    }
    EXPECT_EQ(PageCache::Cached(), PageCache::SmallestBlock);
    first.reset();
    EXPECT_EQ(PageCache::Cached(), 0u);
}

// A monotonic JSON resource on the page resource takes its blocks from the cache and gives them
// back when it goes.
TEST(PageMemory, MonotonicResourceOnPagesGivesItsBlocksBack) {
    PageCache::ReleaseCached();
    const PageCache::InUse reading;
    {
        boost::json::monotonic_resource resource(1024, &StreamLibrary::PageResource::Shared());
        for (int i = 0; i < 100; ++i)
            resource.allocate(10'000);
    }
    EXPECT_GE(PageCache::Cached(), 1'000'000u);
    PageCache::ReleaseCached();
}

// Texts stay where they were stored while more are appended, across chunks of every size.
TEST(PageMemory, ArenaTextsStayPutAsMoreAreAppended) {
    FeedHandler::TextArena arena;
    std::vector<std::string> texts;
    std::vector<std::string_view> stored;
    for (std::size_t size : {1, 100, 4096, 5000, 70'000, 300'000, 3, 2'000'000, 10}) {
        texts.push_back(std::string(size, char('a' + texts.size())));
        stored.push_back(arena.Append(texts.back()));
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(stored[i], texts[i]) << i;
    EXPECT_EQ(arena.Reserved() % PageBlock::PageSize(), 0u);
}

} // namespace
