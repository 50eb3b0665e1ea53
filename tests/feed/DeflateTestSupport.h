// Test-side encoder of compressed frames, independent of the decoder under test: the session
// generator's raw DEFLATE and base64, quoted as the store keeps them.
#pragma once

#include "tools/sessiongen/Compressor.h"

#include <string>
#include <string_view>

namespace DeflateTestSupport {

// Base64 of the raw DEFLATE of json, unquoted: the string a hub delivers.
inline std::string DeflateBase64(std::string_view json) {
    return SessionGen::Compressor().DeflateBase64(json);
}

// A compressed frame as stored: a JSON string literal of the base64.
inline std::string CompressedFrame(std::string_view json) {
    return '"' + DeflateBase64(json) + '"';
}

} // namespace DeflateTestSupport
