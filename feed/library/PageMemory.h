// Memory taken from the system in whole pages and given back the moment it is released: what the
// stores keep for long (texts, entry records, kept states) and the large passing buffers of a load.
// In the C library's heaps a long-lived piece pins the pages of the buffers freed around it, and
// each thread's heap keeps what that thread freed for itself.
#pragma once

#include <algorithm>
#include <boost/json/memory_resource.hpp>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace StreamLibrary {

// A mapping of whole pages; empty when default-constructed. Not thread-safe.
class PageBlock {
public:
    PageBlock() = default;
    // At least bytes, rounded up to pages; throws std::bad_alloc.
    explicit PageBlock(std::size_t bytes);
    ~PageBlock();
    PageBlock(PageBlock&& other) noexcept
        : data_(std::exchange(other.data_, nullptr))
        , size_(std::exchange(other.size_, 0)) {}
    PageBlock& operator=(PageBlock&& other) noexcept {
        if (this != &other) {
            Release();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }

    char* Data() const noexcept { return data_; }
    std::size_t Size() const noexcept { return size_; }
    // To at least bytes (none for zero), keeping the contents up to the smaller size; they may move.
    void Resize(std::size_t bytes);

    static std::size_t PageSize() noexcept;
    static std::size_t RoundUp(std::size_t bytes) noexcept;

    // Hands the mapping over, leaving the block empty; Adopt takes such a mapping back.
    char* Leak() noexcept {
        size_ = 0;
        return std::exchange(data_, nullptr);
    }
    static PageBlock Adopt(char* data, std::size_t size) noexcept {
        PageBlock block;
        block.data_ = data;
        block.size_ = size;
        return block;
    }

private:
    void Release() noexcept;

    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A growable array of trivially copyable T in one page block: growing copies nothing through the
// heap and the block leaves memory whole.
template <class T> class PageArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    T& operator[](std::size_t i) noexcept { return Items()[i]; }
    const T& operator[](std::size_t i) const noexcept { return Items()[i]; }
    T& back() noexcept { return Items()[size_ - 1]; }
    const T& back() const noexcept { return Items()[size_ - 1]; }
    T* begin() noexcept { return Items(); }
    T* end() noexcept { return Items() + size_; }
    const T* begin() const noexcept { return Items(); }
    const T* end() const noexcept { return Items() + size_; }

    void push_back(const T& item) {
        if ((size_ + 1) * sizeof(T) > block_.Size())
            block_.Resize(std::max(PageBlock::PageSize(), block_.Size() * 2));
        std::memcpy(static_cast<void*>(Items() + size_), &item, sizeof(T));
        ++size_;
    }
    void clear() noexcept { size_ = 0; }
    // The spare pages go back to the system.
    void shrink_to_fit() { block_.Resize(size_ * sizeof(T)); }
    // Bytes taken from the system.
    std::size_t Bytes() const noexcept { return block_.Size(); }

private:
    T* Items() const noexcept { return reinterpret_cast<T*>(block_.Data()); }

    PageBlock block_;
    std::size_t size_ = 0;
};

// Blocks for passing buffers, reused by any thread while a load runs: freed blocks are kept (up to
// a bound) for the next taker while some read holds an InUse, and all given back when the last
// one ends (or by ReleaseCached). A block given while no read runs leaves memory at once: the
// pages kept for the readers must not outlive them into what follows a read (a load's kept
// states are built after its texts are read, and that is where its peak lies). Thread-safe.
class PageCache {
public:
    // A read that takes and gives blocks, for as long as it lives.
    class InUse {
    public:
        InUse() noexcept;
        ~InUse();
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;
    };

    // Enough for the turnover of the batches in flight; more only stays idle in memory, where a
    // read's peak lies (each MB above this raised the peak by about as much, for no measurable speed).
    static constexpr std::size_t MaxCached = 1024 * 1024;
    // Sizes are rounded up to a power of two from this on.
    static constexpr std::size_t SmallestBlock = 64 * 1024;

    // The size of the block Take gives for bytes.
    static std::size_t SizeFor(std::size_t bytes) noexcept;
    static PageBlock Take(std::size_t bytes);
    static void Give(PageBlock block) noexcept;
    static void ReleaseCached() noexcept;
    // Bytes held by freed blocks waiting for a taker, for tests.
    static std::size_t Cached() noexcept;
};

// A JSON memory resource on the page cache, as the upstream of a monotonic resource.
class PageResource final : public boost::json::memory_resource {
public:
    static PageResource& Shared();

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* pointer, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override { return this == &other; }
};

} // namespace StreamLibrary
