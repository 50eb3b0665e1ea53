// What one frame may ask of a store before it is kept: how deep it nests and how many list
// elements it may create (each array element, and up to the highest index an index-keyed object
// names, since applying it to a list pads the list that far).
#pragma once

#include <boost/json/fwd.hpp>
#include <cstddef>
#include <string_view>

namespace FeedHandler {

struct FeedLimits;

// Throws FeedStoreError when the parsed frame is nested deeper than limits.MaxDepth or may create
// more than limits.MaxFrameElements elements. Walks without recursion, so any depth is safe.
void CheckFrameBounds(const boost::json::value& frame, const FeedLimits& limits);

// The same for the JSON text inside a compressed frame, which must also be an object: a topic
// state is one. Throws FeedStoreError for text that does not parse.
void CheckCompressedJson(std::string_view json, const FeedLimits& limits);

} // namespace FeedHandler
