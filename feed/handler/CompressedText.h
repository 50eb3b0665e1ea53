// Compressed frames arrive as base64 text of raw DEFLATE data. A store keeps the bytes instead when
// the text is the standard encoding of them (so the text can be given back exactly): a quarter
// less memory, and no base64 decoding on every seek.
#pragma once

#include <string>
#include <string_view>

namespace FeedHandler {

// The bytes of base64 text in the standard alphabet with "=" padding and zero spare bits; false
// for any other text (URL-safe letters, missing padding, stray characters), which is kept as text.
bool DecodeCanonicalBase64(std::string_view base64, std::string& bytes);
// Standard base64 with padding.
void AppendBase64(std::string& out, std::string_view bytes);

} // namespace FeedHandler
