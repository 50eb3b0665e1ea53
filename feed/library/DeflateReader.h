// Inflates raw DEFLATE data (no zlib or gzip header) given as base64 text, decoding the text while
// inflating, into a reusable output buffer. Not thread-safe: one reader a thread.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <zlib.h>

struct libdeflate_decompressor;

namespace StreamLibrary {

// A compressed frame that does not decode: bad base64, corrupt or truncated data, or too large.
class InflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeflateReader {
public:
    static constexpr std::size_t DefaultMaxOutput = 64u << 20;

    explicit DeflateReader(std::size_t maxOutput = DefaultMaxOutput);
    ~DeflateReader();
    DeflateReader(const DeflateReader&) = delete;
    DeflateReader& operator=(const DeflateReader&) = delete;

    // Inflates base64 text into out (its content replaced, its capacity reused) and returns the
    // text it holds, without a leading UTF-8 byte-order mark. out keeps at least
    // simdjson::SIMDJSON_PADDING spare bytes, so simdjson::padded_string_view(out) is valid.
    // Throws InflateError when the data is corrupt, ends early, or inflates past maxOutput bytes.
    std::string_view Inflate(std::string_view base64, std::string& out);
    // The same for raw DEFLATE bytes already decoded from base64.
    std::string_view InflateBytes(std::string_view bytes, std::string& out);

    std::size_t MaxOutput() const noexcept { return _maxOutput; }
    void SetMaxOutput(std::size_t maxOutput) noexcept { _maxOutput = maxOutput; }

private:
    template <class Source>
    std::string_view InflateFrom(Source& input, std::size_t sizeHint, std::string& out);
    // The bytes inflated in one call into out; false for anything but good data within maxOutput.
    bool InflateWhole(std::string_view bytes, std::string& out);
    static std::string_view Finished(std::string& out);

    z_stream _stream{};
    libdeflate_decompressor* _whole = nullptr; // made on first use
    std::size_t _maxOutput;
};

// The call a window makes for a stored compressed frame: quotedBase64 is the JSON string literal as
// stored (both quotes included). Decodes it on this thread's reader into reusableBuffer and returns
// the JSON text, padded for simdjson as DeflateReader::Inflate says. Throws InflateError.
std::string_view DecodeCompressedFrame(std::string_view quotedBase64, std::string& reusableBuffer,
                                       std::size_t maxOutput = DeflateReader::DefaultMaxOutput);

// As DecodeCompressedFrame, for a frame kept as its raw DEFLATE bytes.
std::string_view DecodeCompressedBytes(std::string_view deflateBytes, std::string& reusableBuffer,
                                       std::size_t maxOutput = DeflateReader::DefaultMaxOutput);

} // namespace StreamLibrary
