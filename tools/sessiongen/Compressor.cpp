/*
 * Compresses text with zlib and turns the bytes into base64 text. One zlib stream and one output
 * buffer serve successive calls, so calls on the same Compressor must not overlap.
 */
#include "tools/sessiongen/Compressor.h"

#include <stdexcept>

namespace SessionGen {

Compressor::Compressor() {
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
}

Compressor::~Compressor() {
    deflateEnd(&stream);
}

std::string Compressor::DeflateBase64(std::string_view text) {
    // The reset keeps zlib's allocations but drops its history, so a result does not depend on
    // earlier texts.
    if (deflateReset(&stream) != Z_OK) throw std::runtime_error("deflateReset failed");
    // With room for the worst case, a single Z_FINISH call can complete, and another result than
    // Z_STREAM_END counts as failure.
    output.resize(deflateBound(&stream, static_cast<uLong>(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return Base64({reinterpret_cast<const char*>(output.data()), output.size() - stream.avail_out});
}

std::string Base64(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < size; i += 3) {
        // "Man" is 77, 97, 110, which splits into 19, 22, 5, 46 and gives "TWFu".
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += Alphabet[v >> 18];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    // One or two bytes remain: "M" becomes "TQ==", while two bytes need one "=".
    if (i < size) {
        const unsigned v = (data[i] << 16) | (i + 1 < size ? data[i + 1] << 8 : 0);
        out += Alphabet[v >> 18];
        out += Alphabet[(v >> 12) & 63];
        out += i + 1 < size ? Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace SessionGen
