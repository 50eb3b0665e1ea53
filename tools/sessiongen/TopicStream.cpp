/*
 * Keeps a topic as two JSON states, the one last written and the current one, and writes their
 * difference as a timed line. Set and Erase change the current state and note the path; Flush
 * compares the noted paths alone, writes a delta and brings the written state up to date. Start
 * comes first, since it writes the byte-order mark and the full state that the deltas build on,
 * and Finish comes last. The compressed variant has no deltas: each frame is written whole, at
 * once.
 */
#include "tools/sessiongen/TopicStream.h"

#include "tools/sessiongen/StateDiff.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

namespace SessionGen {
namespace json = boost::json;

namespace {

// Archive files start with a byte-order mark and end their lines in CR LF, as the content server's do.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

// The whole key must be a decimal number: "12" gives 12, while "12a", "-1" and an empty key give
// nothing.
std::optional<size_t> ArrayIndex(const std::string& key) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return index;
}

// Paths name object members, or array elements by their decimal index.
template <class Value> Value* Find(Value& root, const JsonPath& path, size_t depth) {
    Value* at = &root;
    for (size_t i = 0; i < depth; ++i) {
        if (auto* array = at->if_array()) {
            const auto index = ArrayIndex(path[i]);
            if (!index || *index >= array->size()) return nullptr;
            at = &(*array)[*index];
            continue;
        }
        auto* object = at->if_object();
        if (!object) return nullptr;
        at = object->if_contains(path[i]);
        if (!at) return nullptr;
    }
    return at;
}

// Unlike Find, this creates what is missing on the way. An index equal to the array's size appends
// an element and a larger one throws, so no gaps arise. A value on the way that is neither array
// nor object is replaced by an empty object and lost.
json::value& Make(json::value& root, const JsonPath& path, size_t depth) {
    json::value* at = &root;
    for (size_t i = 0; i < depth; ++i) {
        if (auto* array = at->if_array()) {
            const auto index = ArrayIndex(path[i]);
            if (!index || *index > array->size())
                throw std::logic_error("feed arrays grow one element at a time");
            if (*index == array->size()) array->emplace_back(nullptr);
            at = &(*array)[*index];
            continue;
        }
        if (!at->is_object()) *at = json::object();
        at = &at->get_object()[path[i]];
    }
    return *at;
}

// The prefix must be strictly shorter; if a path counted as its own prefix, Flush would treat each
// changed path as covered and write nothing.
bool IsPrefix(const JsonPath& prefix, const JsonPath& path) {
    return prefix.size() < path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

} // namespace

// The file name is built from the member, not the parameter, which has been moved from by then.
// This relies on name being declared before file.
TopicStream::TopicStream(const std::filesystem::path& folder_, std::string name_, Millis phase_)
    : name(std::move(name_))
    , folder(folder_)
    , file(folder_ / (name + ".jsonStream"))
    , phase(phase_) {}

void TopicStream::Start(Millis at, json::value state) {
    if (started) throw std::logic_error(name + " started twice");
    started = true;
    file.Write(ByteOrderMark);
    written = state;
    current = std::move(state);
    WriteLine(at, current);
}

void TopicStream::Set(const JsonPath& path, json::value value) {
    Make(current, path, path.size()) = std::move(value);
    dirty.push_back(path);
}

void TopicStream::Erase(const JsonPath& path) {
    if (path.empty()) throw std::logic_error("cannot erase a whole topic");
    if (auto* parent = Find(current, path, path.size() - 1))
        if (auto* object = parent->if_object()) object->erase(path.back());
    dirty.push_back(path);
}

// Returns whether a line was written. Only the end result of a step counts: a part set twice is
// compared once, and one set back to its written value adds nothing to the delta.
bool TopicStream::Flush(Millis at) {
    if (dirty.empty()) return false;
    // Each changed part once; a part inside another changed part is compared with it.
    std::vector<JsonPath> parts;
    for (const auto& path : dirty) {
        // With both Lines and Lines/44 changed, Lines alone is kept, because comparing it takes in
        // the car below it.
        const bool covered =
            std::any_of(dirty.begin(), dirty.end(), [&](auto& other) { return IsPrefix(other, path); });
        if (!covered && std::find(parts.begin(), parts.end(), path) == parts.end()) parts.push_back(path);
    }
    dirty.clear();

    // The delta starts as an object, so array indexes on a path become member names in it: a new
    // element at Messages/3 is written as {"Messages":{"3":...}}.
    json::value delta = json::object();
    for (const auto& path : parts) {
        const json::value* before = Find(std::as_const(written), path, path.size());
        const json::value* after = Find(std::as_const(current), path, path.size());
        if (!after) {
            if (!before) continue;
            JsonPath parent(path.begin(), path.end() - 1);
            auto& list = Make(delta, parent, parent.size()).as_object()["_deleted"];
            if (!list.is_array()) list = json::array();
            list.as_array().emplace_back(path.back());
        } else if (!before) {
            Make(delta, path, path.size()) = *after;
        } else {
            json::value sub;
            if (Diff(*before, *after, sub)) Make(delta, path, path.size()) = std::move(sub);
        }
    }
    for (const auto& path : parts) {
        const json::value* after = Find(std::as_const(current), path, path.size());
        if (after) {
            // Copying just the changed parts avoids copying the whole state for each line.
            Make(written, path, path.size()) = *after;
        } else if (auto* parent = Find(written, path, path.size() - 1)) {
            if (auto* object = parent->if_object()) object->erase(path.back());
        }
    }
    if (delta.as_object().empty()) return false;
    WriteLine(at, delta);
    return true;
}

void TopicStream::Keyframe(Millis at) {
    // Pending changes go out as a delta first, so the keyframe repeats a state the earlier lines
    // already add up to. The mark goes on a copy and stays out of later deltas; the state must be
    // an object.
    Flush(at);
    json::value full = current;
    full.as_object()["_kf"] = true;
    WriteLine(at, full);
}

void TopicStream::Finish() {
    file.Close();
    // This saves the current state, so flush first: a change still pending would be here but have
    // no line in the stream.
    WriteTextFile(folder / (name + ".json"), std::string(ByteOrderMark) + json::serialize(current));
}

void TopicStream::WriteLine(Millis at, const json::value& value) {
    // Line times never run backwards, even if a caller passes an earlier time than before.
    lastAt = std::max(lastAt, at + phase);
    ++lines;
    std::string line = FormatOffset(lastAt);
    line += json::serialize(value);
    line += LineEnd;
    file.Write(line);
}

CompressedStream::CompressedStream(const std::filesystem::path& folder_, std::string name_, Millis phase_)
    : name(std::move(name_))
    , folder(folder_)
    , file(folder_ / (name + ".jsonStream"))
    , phase(phase_) {}

void CompressedStream::Write(Millis at, const json::value& frame) {
    if (!started) file.Write(ByteOrderMark);
    started = true;
    lastAt = std::max(lastAt, at + phase);
    ++lines;
    // The quoted text is kept because Finish saves the last frame as the topic's final state.
    last.assign(1, '"');
    last += compressor.DeflateBase64(json::serialize(frame));
    last += '"';
    std::string line = FormatOffset(lastAt);
    line += last;
    line += LineEnd;
    file.Write(line);
}

void CompressedStream::Finish() {
    file.Close();
    WriteTextFile(folder / (name + ".json"), std::string(ByteOrderMark) + (last.empty() ? "\"\"" : last));
}

} // namespace SessionGen
