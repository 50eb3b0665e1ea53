#include "feed/handler/KeptStates.h"

#include "feed/library/ThreadScratch.h"

#include <algorithm>
#include <cstring>
#include <libdeflate.h>
#include <new>
#include <stdexcept>
#include <zlib.h>

namespace FeedHandler {

namespace {

// The compressed bytes of the state being kept, reused.
thread_local std::string compressed;
[[maybe_unused]] const bool compressedReleased =
    StreamLibrary::ThreadScratch::Add([] { std::string().swap(compressed); });

// One compressor per thread, reset for each state: setting one up clears a few hundred KB of
// tables, which for states of a few KB cost more than compressing them. Small windows and tables
// suffice for states of that size.
struct Compressor {
    z_stream stream{};
    bool ready = false;
    ~Compressor() { Release(); }
    void Release() {
        if (ready) deflateEnd(&stream);
        ready = false;
    }
};
thread_local Compressor compressor;
[[maybe_unused]] const bool compressorReleased = StreamLibrary::ThreadScratch::Add([] { compressor.Release(); });

// Raw DEFLATE at the fastest level: states are kept once and read on a jump.
std::string_view Compress(std::string_view bytes) {
    z_stream& stream = compressor.stream;
    if (!compressor.ready) {
        stream = z_stream{};
        if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -12, 5, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflateInit2 failed");
        compressor.ready = true;
    } else if (deflateReset(&stream) != Z_OK) {
        throw std::runtime_error("deflateReset failed");
    }
    compressed.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = compressed.size() - stream.avail_out;
    if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return {compressed.data(), written};
}

// One decompressor per thread, made on a jump's first kept state.
struct Decompressor {
    libdeflate_decompressor* whole = nullptr;
    ~Decompressor() { Release(); }
    void Release() {
        if (whole) libdeflate_free_decompressor(whole);
        whole = nullptr;
    }
};
thread_local Decompressor decompressor;
[[maybe_unused]] const bool decompressorReleased =
    StreamLibrary::ThreadScratch::Add([] { decompressor.Release(); });

void Inflate(std::string_view in, std::size_t length, std::string& out) {
    out.resize(length);
    if (!decompressor.whole) decompressor.whole = libdeflate_alloc_decompressor();
    if (!decompressor.whole) throw std::bad_alloc();
    // The state's length is known: anything else than exactly that many bytes is a fault.
    if (libdeflate_deflate_decompress(decompressor.whole, in.data(), in.size(), out.data(), length, nullptr) !=
        LIBDEFLATE_SUCCESS)
        throw std::runtime_error("a kept state does not inflate");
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
