/*
 * Maps anonymous memory in whole pages and passes freed blocks between threads through one
 * process-wide cache. Take hands out a cached block of exactly the rounded size or maps a new one,
 * while Give keeps a block only if a reader is registered and the bound allows it. PageResource
 * sends JSON allocations through the same two calls, carrying bare pointers whose block size is
 * worked out again from the byte count. One mutex guards the block list, its byte total and the
 * reader count, which have to change together.
 */
#include "feed/library/PageMemory.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace StreamLibrary {

std::size_t PageBlock::PageSize() noexcept {
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t PageBlock::RoundUp(std::size_t bytes) noexcept {
    const std::size_t page = PageSize();
    // With 4096-byte pages, 1 gives 4096, 4096 stays 4096 and 4097 gives 8192; zero stays zero.
    return (bytes + page - 1) / page * page;
}

PageBlock::PageBlock(std::size_t bytes) {
    // mmap refuses a length of zero, so an empty block holds no mapping at all.
    if (bytes == 0) return;
    const std::size_t size = RoundUp(bytes);
    void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(pages);
    size_ = size;
}

PageBlock::~PageBlock() {
    Release();
}

void PageBlock::Release() noexcept {
    if (data_) ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

void PageBlock::Resize(std::size_t bytes) {
    const std::size_t size = RoundUp(bytes);
    if (size == size_) return;
    if (size == 0) {
        Release();
        return;
    }
    if (!data_) {
        *this = PageBlock(size);
        return;
    }
    // The kernel may move the mapping to another address, so pointers into the block must be
    // fetched again. On failure the old mapping and both fields are still as they were.
    void* pages = ::mremap(data_, size_, size, MREMAP_MAYMOVE);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(pages);
    size_ = size;
}

namespace {

struct Cache {
    std::mutex mutex;
    std::vector<PageBlock> blocks;
    std::size_t bytes = 0;
    std::size_t users = 0; // reads in progress
};

Cache& TheCache() {
    static Cache* cache = new Cache; // outlives every static that may still give blocks back
    return *cache;
}

// The cached blocks, which leave memory once the caller drops them outside the lock. Lock held.
std::vector<PageBlock> TakeAll(Cache& cache) {
    cache.bytes = 0;
    return std::exchange(cache.blocks, {});
}

} // namespace

std::size_t PageCache::SizeFor(std::size_t bytes) noexcept {
    // 1 gives 65536, and 65537 gives 131072. The result must depend on bytes alone, because
    // do_deallocate calls this again to learn how long a mapping is.
    return bytes <= SmallestBlock ? SmallestBlock : std::bit_ceil(bytes);
}

PageBlock PageCache::Take(std::size_t bytes) {
    const std::size_t size = SizeFor(bytes);
    Cache& cache = TheCache();
    {
        std::lock_guard guard(cache.mutex);
        auto found = std::find_if(cache.blocks.begin(), cache.blocks.end(),
                                  [&](const PageBlock& block) { return block.Size() == size; });
        if (found != cache.blocks.end()) {
            // The last block fills the gap. If the found block is itself the last, that is a
            // self-move, which PageBlock's assignment ignores.
            PageBlock block = std::move(*found);
            *found = std::move(cache.blocks.back());
            cache.blocks.pop_back();
            cache.bytes -= size;
            return block;
        }
    }
    // Mapped after the lock is released, so other threads don't wait for the system call.
    return PageBlock(size);
}

void PageCache::Give(PageBlock block) noexcept {
    if (!block.Data()) return;
    Cache& cache = TheCache();
    std::lock_guard guard(cache.mutex);
    // With 960 KiB cached a 64 KiB block still fits exactly; the next one does not.
    if (cache.users == 0 || cache.bytes + block.Size() > MaxCached) return; // unmapped on leaving
    try {
        cache.blocks.push_back(std::move(block));
        // The size is read from the stored block, since the parameter was emptied by the move.
        cache.bytes += cache.blocks.back().Size();
    } catch (...) {
        // No room to keep it: it is unmapped.
    }
}

void PageCache::ReleaseCached() noexcept {
    Cache& cache = TheCache();
    // Declared before the guard and so destroyed after it: the unmapping happens with the mutex
    // free.
    std::vector<PageBlock> released;
    std::lock_guard guard(cache.mutex);
    released = TakeAll(cache);
}

PageCache::InUse::InUse() noexcept {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.mutex);
    ++cache.users;
}

PageCache::InUse::~InUse() {
    Cache& cache = TheCache();
    std::vector<PageBlock> released;
    std::lock_guard guard(cache.mutex);
    if (--cache.users == 0) released = TakeAll(cache);
}

std::size_t PageCache::Cached() noexcept {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.mutex);
    return cache.bytes;
}

PageResource& PageResource::Shared() {
    static PageResource* resource = new PageResource;
    return *resource;
}

void* PageResource::do_allocate(std::size_t bytes, std::size_t alignment) {
    // A mapping is only sure to start on a page boundary, so a stricter alignment cannot be
    // promised.
    if (alignment > PageBlock::PageSize()) throw std::bad_alloc();
    return PageCache::Take(bytes).Leak();
}

void PageResource::do_deallocate(void* pointer, std::size_t bytes, std::size_t) {
    PageCache::Give(PageBlock::Adopt(static_cast<char*>(pointer), PageCache::SizeFor(bytes)));
}

} // namespace StreamLibrary
