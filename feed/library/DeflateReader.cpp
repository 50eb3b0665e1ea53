/*
 * Turns compressed frames back into text, from base64 or from raw DEFLATE bytes. Base64 goes
 * through zlib chunk by chunk; raw bytes are first tried in one libdeflate call, with zlib as the
 * fallback. Both ways write into the caller's string, keep to _maxOutput and end in Finished,
 * which drops a byte-order mark and reserves room for simdjson. The two free functions at the end
 * share one reader per thread and set its limit on each call.
 */
#include "feed/library/DeflateReader.h"

#include "feed/library/Base64String.h"
#include "feed/library/ThreadScratch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <simdjson.h>
#include <libdeflate.h>
#include <span>

namespace StreamLibrary {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg) return stream.msg;
    return "zlib error " + std::to_string(code);
}

} // namespace

DeflateReader::DeflateReader(std::size_t maxOutput)
    : _maxOutput(maxOutput) {
    // Negative window bits select raw DEFLATE, with no header or checksum, here with a window of
    // up to 2^15 bytes.
    if (inflateInit2(&_stream, -15) != Z_OK) throw InflateError("cannot initialise the inflater");
}

DeflateReader::~DeflateReader() {
    inflateEnd(&_stream);
    if (_whole) libdeflate_free_decompressor(_whole);
}

namespace {

// Raw bytes read as the base64 stream is read.
class ByteSource {
public:
    explicit ByteSource(std::string_view bytes)
        : _rest(bytes) {}
    std::size_t Read(std::span<std::uint8_t> buffer) {
        std::size_t n = std::min(buffer.size(), _rest.size());
        std::memcpy(buffer.data(), _rest.data(), n);
        _rest.remove_prefix(n);
        return n;
    }

private:
    std::string_view _rest;
};

} // namespace

std::string_view DeflateReader::Inflate(std::string_view base64, std::string& out) {
    Base64StringStream input(base64);
    // Only a first guess at the output size: 4000 characters decode to about 3000 bytes and start
    // with room for 16000. InflateFrom grows it as needed.
    return InflateFrom(input, base64.size() * 4, out);
}

std::string_view DeflateReader::InflateBytes(std::string_view bytes, std::string& out) {
    // Whole-buffer inflating takes about half zlib's time; what it refuses takes zlib's way, which
    // tells what is wrong with it.
    if (InflateWhole(bytes, out)) return Finished(out);
    ByteSource input(bytes);
    return InflateFrom(input, bytes.size() * 5, out);
}

bool DeflateReader::InflateWhole(std::string_view bytes, std::string& out) {
    if (!_whole) _whole = libdeflate_alloc_decompressor();
    if (!_whole) return false;
    // Starting from the capacity out already has spares reallocations when the buffer is reused.
    // With a small buffer, 1000 bytes begin at 5000, and each lack of room doubles that to 10000,
    // then 20000, up to _maxOutput.
    std::size_t room = std::min(std::max({out.capacity(), bytes.size() * 5, std::size_t(4096)}), _maxOutput);
    for (;;) {
        out.resize(room);
        std::size_t produced = 0;
        const libdeflate_result result =
            libdeflate_deflate_decompress(_whole, bytes.data(), bytes.size(), out.data(), room, &produced);
        if (result == LIBDEFLATE_SUCCESS) {
            out.resize(produced);
            return true;
        }
        // More room cures only a lack of space. On false, out is left with stale content, which
        // InflateFrom overwrites.
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE || room >= _maxOutput) return false;
        room = std::min(room * 2, _maxOutput);
    }
}

std::string_view DeflateReader::Finished(std::string& out) {
    if (std::string_view(out).starts_with(ByteOrderMark)) out.erase(0, ByteOrderMark.size());
    // This has to follow the erase and precede the returned view, because reserving may move the
    // text. The view is good until the next change to out.
    out.reserve(out.size() + simdjson::SIMDJSON_PADDING);
    return out;
}

template <class Source>
std::string_view DeflateReader::InflateFrom(Source& input, std::size_t sizeHint, std::string& out) {
    if (inflateReset(&_stream) != Z_OK) throw InflateError("cannot reset the inflater");
    _stream.avail_in = 0; // a failed call may have left input behind
    std::array<std::uint8_t, 16384> chunk;
    bool inputEnded = false;
    std::size_t produced = 0;
    // One byte past the limit tells "too large" apart from "exactly at the limit".
    const std::size_t ceiling = _maxOutput + 1;
    out.resize(std::min(std::max<std::size_t>(out.capacity(), sizeHint), ceiling));

    for (;;) {
        if (_stream.avail_in == 0 && !inputEnded) {
            std::size_t n = input.Read(chunk);
            // A short read is taken as the end, so a source must fill the chunk while it has data.
            inputEnded = n < chunk.size();
            _stream.next_in = chunk.data();
            _stream.avail_in = static_cast<uInt>(n);
        }
        if (produced == out.size()) {
            // Full at the ceiling means one byte past the limit, so the loop stops and the size
            // check below throws.
            if (out.size() >= ceiling) break;
            out.resize(std::min(std::max<std::size_t>(out.size() * 2, 4096), ceiling));
        }
        // avail_out is a uInt, so the room offered in one call is capped to keep the cast below
        // lossless.
        std::size_t room = std::min<std::size_t>(out.size() - produced, 1u << 30);
        _stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        _stream.avail_out = static_cast<uInt>(room);
        int code = inflate(&_stream, Z_NO_FLUSH);
        produced += room - _stream.avail_out;
        if (code == Z_STREAM_END) break;
        if (code == Z_NEED_DICT || code == Z_DATA_ERROR || code == Z_MEM_ERROR || code == Z_STREAM_ERROR) {
            out.clear();
            throw InflateError("corrupt compressed frame: " + ZlibMessage(_stream, code));
        }
        // Z_BUF_ERROR by itself only means that no progress was made; it is fatal once no more
        // input can come.
        if (code == Z_BUF_ERROR && _stream.avail_in == 0 && inputEnded) {
            out.clear();
            throw InflateError("compressed frame ends early (bad base64 or truncated data)");
        }
    }
    if (produced > _maxOutput) {
        out.clear();
        throw InflateError("compressed frame inflates to more than " + std::to_string(_maxOutput) + " bytes");
    }
    out.resize(produced);
    return Finished(out);
}

namespace {

thread_local std::unique_ptr<DeflateReader> threadReader;
// The callback drops the reader of whichever thread runs it; WithReader makes a new one at the
// next call.
[[maybe_unused]] const bool readerReleased = ThreadScratch::Add([] { threadReader.reset(); });

// This thread's reader, set to the limit of the call.
template <class F> std::string_view WithReader(std::size_t maxOutput, F inflate) {
    if (!threadReader) threadReader = std::make_unique<DeflateReader>();
    threadReader->SetMaxOutput(maxOutput);
    return inflate(*threadReader);
}

} // namespace

std::string_view DecodeCompressedFrame(std::string_view quotedBase64, std::string& reusableBuffer,
                                       std::size_t maxOutput) {
    // The size test comes first because front and back need a character, and a lone quote would
    // pass as both ends.
    if (quotedBase64.size() < 2 || quotedBase64.front() != '"' || quotedBase64.back() != '"')
        throw InflateError("compressed frame is not a quoted text");
    std::string_view base64 = quotedBase64.substr(1, quotedBase64.size() - 2);
    return WithReader(maxOutput,
                      [&](DeflateReader& reader) { return reader.Inflate(base64, reusableBuffer); });
}

std::string_view DecodeCompressedBytes(std::string_view deflateBytes, std::string& reusableBuffer,
                                       std::size_t maxOutput) {
    return WithReader(
        maxOutput, [&](DeflateReader& reader) { return reader.InflateBytes(deflateBytes, reusableBuffer); });
}

} // namespace StreamLibrary
