#include "feed/handler/KeptStates.h"

#include "feed/library/ThreadScratch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>
#include <zlib.h>

namespace FeedHandler {

namespace {

// The compressed bytes of the state being kept, reused.
thread_local std::string compressed;
[[maybe_unused]] const bool compressedReleased =
    StreamLibrary::ThreadScratch::Add([] { std::string().swap(compressed); });

// The compressor's tables (a few hundred KB, taken and freed for each state on a worker) come
// from the page cache, not the worker's heap, which would keep them resident after the load.
constexpr std::size_t Header = alignof(std::max_align_t);

voidpf TakePages(voidpf, uInt items, uInt size) {
    const std::size_t bytes = std::size_t(items) * size + Header;
    try {
        StreamLibrary::PageBlock block = StreamLibrary::PageCache::Take(bytes);
        const std::size_t taken = block.Size();
        char* pages = block.Leak();
        std::memcpy(pages, &taken, sizeof taken);
        return pages + Header;
    } catch (const std::bad_alloc&) {
        return Z_NULL;
    }
}

void GivePages(voidpf, voidpf address) {
    char* pages = static_cast<char*>(address) - Header;
    std::size_t taken = 0;
    std::memcpy(&taken, pages, sizeof taken);
    StreamLibrary::PageCache::Give(StreamLibrary::PageBlock::Adopt(pages, taken));
}

// Raw DEFLATE at the fastest level: states are kept once and read on a jump.
std::string_view Compress(std::string_view bytes) {
    z_stream stream{};
    stream.zalloc = TakePages;
    stream.zfree = GivePages;
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    compressed.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = compressed.size() - stream.avail_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return {compressed.data(), written};
}

void Inflate(std::string_view in, std::size_t length, std::string& out) {
    out.resize(length);
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) throw std::runtime_error("inflateInit2 failed");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || stream.avail_out != 0) throw std::runtime_error("a kept state does not inflate");
}

} // namespace

void KeptStates::Add(std::string_view bytes) {
    // Room first, so that a failure leaves the states as they were.
    ends_.reserve(ends_.size() + 1);
    lengths_.reserve(lengths_.size() + 1);
    Append(ends_.empty() ? bytes : Compress(bytes));
    lengths_.push_back(bytes.size());
}

void KeptStates::Append(std::string_view bytes) {
    if (used_ + bytes.size() > block_.Size()) block_.Resize(std::max(2 * block_.Size(), used_ + bytes.size()));
    std::memcpy(block_.Data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    ends_.push_back(used_);
}

void KeptStates::Trim() {
    block_.Resize(used_);
    if (compressed.capacity() > 1024 * 1024) std::string().swap(compressed);
}

std::string_view KeptStates::Stored(std::size_t m) const noexcept {
    const std::size_t begin = m ? ends_[m - 1] : 0;
    return {block_.Data() + begin, ends_[m] - begin};
}

std::string_view KeptStates::First() const noexcept {
    return Stored(0);
}

std::string_view KeptStates::Read(std::size_t m, std::string& out) const {
    if (m == 0) return First();
    Inflate(Stored(m), lengths_[m], out);
    return out;
}

} // namespace FeedHandler
