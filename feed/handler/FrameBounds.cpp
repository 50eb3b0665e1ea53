/*
 * Refuses a frame by throwing as soon as its nesting or its list elements pass the limits. A
 * parsed value is walked with an explicit stack that checks the depth at each container; the text
 * of a compressed frame goes through a per-thread parser that enforces the depth itself and is
 * then walked recursively. Both walks feed a Tally and count by the same rules, so a change to the
 * counting belongs in both.
 */
#include "feed/handler/FrameBounds.h"

#include "engine/core/Format.h"
#include "feed/handler/FeedStore.h"
#include "feed/library/JsonDiff.h"
#include "feed/library/ThreadScratch.h"

#include <boost/json/value.hpp>
#include <charconv>
#include <simdjson.h>
#include <utility>
#include <vector>

namespace FeedHandler {

namespace {

// The elements an object key may create in a list: index + 1 for a decimal index, else none.
std::size_t ElementsForKey(std::string_view key) {
    if (key.empty() || key[0] < '0' || key[0] > '9') return 0;
    std::size_t index = 0;
    // The whole key has to be consumed: "19" yields 20, while "19a" and a number too large for
    // size_t yield 0.
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) return 0;
    if (index > StreamLibrary::JsonDiff::MaxIndex) return 0; // refused when applied
    return index + 1;
}

class Tally {
public:
    explicit Tally(const FeedLimits& limits)
        : limits(limits) {}

    // The outermost container is level 1 and scalars add none: with MaxDepth 2, [[1]] passes and
    // [[[1]]] throws.
    void Depth(std::size_t depth) const {
        if (depth > limits.MaxDepth)
            throw FeedStoreError(engine::Format("JSON nested deeper than {0} levels", limits.MaxDepth));
    }
    void Add(std::size_t created) {
        // The sum runs over the whole frame: {"5":[1,2]} adds 6 for the key and 2 for the array, 8
        // in all. Reaching the limit exactly is accepted.
        elements += created;
        if (elements > limits.MaxFrameElements)
            throw FeedStoreError(
                engine::Format("frame may create more than {0} list elements", limits.MaxFrameElements));
    }

private:
    const FeedLimits& limits;
    std::size_t elements = 0;
};

} // namespace

void CheckFrameBounds(const boost::json::value& frame, const FeedLimits& limits) {
    Tally tally(limits);
    std::vector<std::pair<const boost::json::value*, std::size_t>> pending{{&frame, 0}};
    while (!pending.empty()) {
        // Copied out, not referenced: pop_back ends the stored pair's life, and the pushes below
        // may move the vector's storage.
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (const auto* array = value->if_array()) {
            tally.Depth(depth + 1);
            tally.Add(array->size());
            for (const auto& element : *array)
                pending.emplace_back(&element, depth + 1);
        } else if (const auto* object = value->if_object()) {
            tally.Depth(depth + 1);
            std::size_t created = 0;
            for (const auto& member : *object) {
                // The highest index counts, not the sum, since padding up to it covers the lower
                // ones: keys "0" and "7" create 8.
                created = std::max(created, ElementsForKey(member.key()));
                pending.emplace_back(&member.value(), depth + 1);
            }
            tally.Add(created);
        }
    }
}

namespace {

// The parser caps the depth, so this recursion is bounded; only containers are visited.
void TallyElement(simdjson::dom::element value, Tally& tally) {
    simdjson::dom::array array;
    if (!value.get(array)) {
        tally.Add(array.size());
        for (simdjson::dom::element element : array)
            if (element.is_array() || element.is_object()) TallyElement(element, tally);
        return;
    }
    simdjson::dom::object object;
    if (value.get(object)) return;
    std::size_t created = 0;
    for (simdjson::dom::key_value_pair member : object) {
        created = std::max(created, ElementsForKey(member.key));
        if (member.value.is_array() || member.value.is_object()) TallyElement(member.value, tally);
    }
    tally.Add(created);
}

} // namespace

namespace {
thread_local simdjson::dom::parser parser;
thread_local std::size_t parserDepth = 0;
// Both are reset together: a fresh parser with the old parserDepth would skip the allocate call
// that sets its depth limit.
[[maybe_unused]] const bool parserReleased = StreamLibrary::ThreadScratch::Add([] {
    parser = simdjson::dom::parser();
    parserDepth = 0;
});
} // namespace

void CheckCompressedJson(std::string_view paddedJson, const FeedLimits& limits) {
    if (parserDepth != limits.MaxDepth) {
        // A nonzero result is an error; parserDepth is then left as it was, so the next call tries
        // again.
        if (parser.allocate(parser.capacity() ? parser.capacity() : 64 * 1024, limits.MaxDepth))
            throw FeedStoreError("Cannot check the compressed frame");
        parserDepth = limits.MaxDepth;
    }
    simdjson::dom::element root;
    // The caller must keep SIMDJSON_PADDING readable bytes after the text, as the capacity given
    // here promises them to the parser.
    const simdjson::padded_string_view padded(paddedJson.data(), paddedJson.size(),
                                              paddedJson.size() + simdjson::SIMDJSON_PADDING);
    if (auto error = parser.parse(padded).get(root)) {
        if (error == simdjson::DEPTH_ERROR)
            throw FeedStoreError(engine::Format("JSON nested deeper than {0} levels", limits.MaxDepth));
        throw FeedStoreError(
            engine::Format("Invalid JSON in the compressed frame: {0}", simdjson::error_message(error)));
    }
    if (!root.is_object()) throw FeedStoreError("The compressed frame does not hold an object");
    Tally tally(limits);
    TallyElement(root, tally);
}

} // namespace FeedHandler
