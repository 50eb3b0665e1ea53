// Raw DEFLATE (no zlib header, window bits -15) plus base64: the payload form of the ".z" topics.
// Written apart from the module's decoder, so tests and benchmarks encode with it too.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace SessionGen {

class Compressor {
public:
    Compressor();
    ~Compressor();
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    // Base64 of the raw DEFLATE of `text`, without quotes.
    std::string DeflateBase64(std::string_view text);

private:
    z_stream stream{};
    std::vector<unsigned char> output;
};

// Standard base64 with padding; the one encoder of the tools, tests and benchmarks.
std::string Base64(std::string_view bytes);

} // namespace SessionGen
