// Keyframe texts the store writes from its working state hold a null for every padded list element
// (a list patched at index 999 holds 999 of them). Kept as written they would cost five bytes a
// gap in every later keyframe; compacted, a run of nulls costs a few bytes, and the text is
// expanded back, exactly, when it is read.
#pragma once

#include <string>
#include <string_view>

namespace FeedHandler {

// json (compact JSON as the store writes it) with each run of null list elements replaced by a
// marker that no JSON text holds. False, leaving out untouched, when there is no run to replace.
bool CompactGaps(std::string_view json, std::string& out);

// The text CompactGaps was given, into out (its capacity reused), followed by
// simdjson::SIMDJSON_PADDING spare bytes.
std::string_view ExpandGaps(std::string_view compact, std::string& out);
// The length ExpandGaps gives, without expanding.
std::size_t ExpandedGapsLength(std::string_view compact);

} // namespace FeedHandler
