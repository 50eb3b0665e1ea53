#include "feed/handler/FrameBounds.h"

#include "engine/core/Format.h"
#include "feed/handler/FeedStore.h"
#include "feed/library/JsonDiff.h"

#include <boost/json/value.hpp>
#include <charconv>
#include <simdjson.h>
#include <utility>
#include <vector>

namespace FeedHandler {

namespace {

// The elements an object key may create in a list: index + 1 for a decimal index, else none.
std::size_t ElementsForKey(std::string_view key) {
    std::size_t index = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) return 0;
    if (index > StreamLibrary::JsonDiff::MaxIndex) return 0; // refused when applied
    return index + 1;
}

class Tally {
public:
    explicit Tally(const FeedLimits& limits)
        : limits(limits) {}

    void Depth(std::size_t depth) const {
        if (depth > limits.MaxDepth)
            throw FeedStoreError(engine::Format("JSON nested deeper than {0} levels", limits.MaxDepth));
    }
    void Add(std::size_t created) {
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
                created = std::max(created, ElementsForKey(member.key()));
                pending.emplace_back(&member.value(), depth + 1);
            }
            tally.Add(created);
        }
    }
}

void CheckCompressedJson(std::string_view json, const FeedLimits& limits) {
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    const simdjson::padded_string padded(json);
    if (auto error = parser.parse(padded).get(root))
        throw FeedStoreError(
            engine::Format("Invalid JSON in the compressed frame: {0}", simdjson::error_message(error)));
    if (root.type() != simdjson::dom::element_type::OBJECT)
        throw FeedStoreError("The compressed frame does not hold an object");
    Tally tally(limits);
    std::vector<std::pair<simdjson::dom::element, std::size_t>> pending{{root, 0}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (value.type() == simdjson::dom::element_type::ARRAY) {
            tally.Depth(depth + 1);
            simdjson::dom::array array;
            if (value.get(array)) continue;
            tally.Add(array.size());
            for (auto element : array)
                pending.emplace_back(element, depth + 1);
        } else if (value.type() == simdjson::dom::element_type::OBJECT) {
            tally.Depth(depth + 1);
            std::size_t created = 0;
            simdjson::dom::object object;
            if (value.get(object)) continue;
            for (auto member : object) {
                created = std::max(created, ElementsForKey(member.key));
                pending.emplace_back(member.value, depth + 1);
            }
            tally.Add(created);
        }
    }
}

} // namespace FeedHandler
