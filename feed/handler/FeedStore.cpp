#include "feed/handler/FeedStore.h"

#include "engine/core/Format.h"
#include "engine/json/Json.h"
#include "feed/handler/CompressedText.h"
#include "feed/handler/FrameBounds.h"
#include "feed/library/DeflateReader.h"
#include "feed/library/JsonDiff.h"

#include <algorithm>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/value.hpp>
#include <cstring>
#include <limits>

namespace FeedHandler {

namespace {

using engine::TimeSpan;

// True when json is a double-quoted string with nothing to unescape, the form of every compressed
// frame: such a text is valid JSON as it stands.
bool IsPlainJsonString(std::string_view json) {
    if (json.size() < 2 || json.front() != '"' || json.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < json.size(); ++i) {
        auto c = static_cast<unsigned char>(json[i]);
        if (c == '"' || c == '\\' || c < 0x20) return false;
    }
    return true;
}

// A single-quoted text with nothing to unescape, as the double-quoted JSON string it stands for; any
// other text unchanged (the parser then rejects it).
std::string DoubleQuoted(std::string_view json) {
    std::string text(json);
    if (json.size() < 2 || json.front() != '\'' || json.back() != '\'') return text;
    std::string_view inner = json.substr(1, json.size() - 2);
    if (inner.find_first_of("'\"\\") != std::string_view::npos) return text;
    text.front() = text.back() = '"';
    return text;
}

// The next line of text from pos; lines end at "\n", "\r" or "\r\n". False at the end. The search
// stops after maxLength + 1 bytes: a longer line comes back as those bytes, without reading on.
bool NextLine(std::string_view text, std::size_t maxLength, std::size_t& pos, std::string_view& line) {
    if (pos >= text.size()) return false;
    const char* begin = text.data() + pos;
    const std::size_t left = text.size() - pos;
    const std::size_t rest = maxLength < left ? maxLength + 1 : left;
    auto* newline = static_cast<const char*>(std::memchr(begin, '\n', rest));
    std::size_t length = newline ? static_cast<std::size_t>(newline - begin) : rest;
    if (auto* cr = static_cast<const char*>(std::memchr(begin, '\r', length))) {
        length = static_cast<std::size_t>(cr - begin);
        line = {begin, length};
        pos += length + 1;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        return true;
    }
    line = {begin, length};
    pos += length + (newline ? 1 : 0);
    return true;
}

constexpr uint32_t DeflatedFlag = 0x80000000u;
// Frames are tens of KB; do not keep the memory of an outsized one for the thread's life.
constexpr std::size_t MaxKeptBuffer = 4 * 1024 * 1024;

// A topic state is an object, a compressed frame a string: any other frame could never be applied.
void CheckFrameKind(const boost::json::value& token) {
    if (!token.is_object() && !token.is_string())
        throw FeedStoreError(engine::Format("Unexpected {0} frame", boost::json::to_string(token.kind())));
}

char OpeningFor(char last) {
    switch (last) {
    case '}':
        return '{';
    case ']':
        return '[';
    case '"':
        return '"';
    case '\'':
        return '\'';
    default:
        throw FeedStoreError("Dunno");
    }
}

} // namespace

// Parses one frame at a time into a scratch arena that the next frame reuses: a delta only lives
// until it is merged, and whatever the merge keeps is copied into the working state's own storage.
class FeedStore::LineParser {
public:
    explicit LineParser(std::size_t maxDepth)
        : scratch(std::make_unique_for_overwrite<unsigned char[]>(ScratchSize)) {
        boost::json::parse_options options;
        options.max_depth = maxDepth;
        parser.emplace(boost::json::storage_ptr(), options);
    }

    // The value lives until the next call.
    const boost::json::value& Parse(std::string_view json) {
        current = boost::json::value();
        resource.emplace(scratch.get(), ScratchSize);
        parser->reset(boost::json::storage_ptr(&*resource));
        boost::system::error_code ec;
        parser->write(json.data(), json.size(), ec);
        if (ec) throw FeedStoreError(engine::Format("Invalid JSON: {0}", ec.message()));
        current = parser->release();
        return current;
    }

private:
    static constexpr std::size_t ScratchSize = 64 * 1024;
    std::unique_ptr<unsigned char[]> scratch;
    std::optional<boost::json::monotonic_resource> resource;
    std::optional<boost::json::parser> parser;
    boost::json::value current;
};

FeedStore::FeedStore(std::string feedName)
    : feedName(std::move(feedName))
    , working(std::make_unique<boost::json::value>()) {}

FeedStore::~FeedStore() = default;

void FeedStore::Read(std::string_view text) {
    const FeedLimits bounds = Limits();
    LineParser parser(bounds.MaxDepth);
    std::size_t pos = 0;
    std::string_view line;
    int64_t lineNumber = 0;
    while (NextLine(text, bounds.MaxLineLength, pos, line)) {
        ++lineNumber;
        try {
            ReadLine(line, parser);
        } catch (const std::exception& e) {
            throw FeedStoreError(engine::Format("{0} line {1}: {2}", feedName, lineNumber, e.what()));
        }
    }
}

void FeedStore::ReadLine(std::string_view line, LineParser& parser) {
    const FeedLimits bounds = Limits();
    if (line.size() > bounds.MaxLineLength)
        throw FeedStoreError(engine::Format("line longer than the limit of {0} bytes", bounds.MaxLineLength));
    if (line.empty()) throw FeedStoreError("Empty line");
    char opening = OpeningFor(line.back());
    std::size_t start = line.find(opening);
    if (start == std::string_view::npos)
        throw FeedStoreError(engine::Format("No '{0}' opens the JSON", opening));
    TimeSpan timestamp = TimeSpan::Parse(line.substr(0, start));
    std::string_view json = line.substr(start);
    std::string requoted;
    if (opening == '\'') json = requoted = DoubleQuoted(json);
    thread_local std::string bytes;
    if (IsPlainJsonString(json)) {
        static const boost::json::value plainString(boost::json::string_kind);
        FrameData frame = PrepareCompressed(json, bytes);
        std::lock_guard guard(lock);
        StoreFrame(timestamp, frame, plainString);
        return;
    }
    const boost::json::value& token = parser.Parse(json);
    CheckFrameBounds(token, bounds);
    if (token.is_primitive()) {
        // A value that needed unescaping is stored as written compactly, as AddFrame would.
        std::string text;
        FrameData frame = PrepareToken(token, text, bytes);
        std::lock_guard guard(lock);
        StoreFrame(timestamp, frame, token);
        return;
    }
    std::lock_guard guard(lock);
    StoreFrame(timestamp, {json}, token);
}

FeedStore::FrameData FeedStore::PrepareToken(const boost::json::value& token, std::string& text,
                                             std::string& bytes) const {
    text = engine::json::Write(token);
    if (token.is_string()) return PrepareCompressed(text, bytes);
    return {text};
}

FeedStore::FrameData FeedStore::PrepareCompressed(std::string_view quoted, std::string& bytes) const {
    // A text frame is a compressed frame to every window: one that does not inflate could never be
    // applied, so it is refused when it arrives rather than on every later seek.
    thread_local std::string inflated;
    const std::size_t limit = Limits().MaxInflatedSize;
    FrameData frame{quoted};
    std::string_view json;
    if (quoted.size() >= 2 && DecodeCanonicalBase64(quoted.substr(1, quoted.size() - 2), bytes)) {
        json = StreamLibrary::DecodeCompressedBytes(bytes, inflated, limit);
        frame = {bytes, true};
    } else {
        json = StreamLibrary::DecodeCompressedFrame(quoted, inflated, limit);
    }
    CheckCompressedJson(json, Limits());
    if (inflated.capacity() > MaxKeptBuffer) std::string().swap(inflated);
    return frame;
}

void FeedStore::AddKeyframe(const boost::json::value& token, std::optional<engine::DateTime> utc) {
    CheckFrameKind(token);
    CheckFrameBounds(token, Limits());
    std::string text;
    thread_local std::string bytes;
    FrameData frame = PrepareToken(token, text, bytes);
    std::lock_guard guard(lock);
    TimeSpan timestamp = TimestampOf(utc);
    // A reconnect's keyframe may carry an older clock; seeking needs non-decreasing times.
    if (!entries.empty() && timestamp.Ticks() < entries.back().ticks)
        timestamp = TimeSpan(entries.back().ticks);
    Append(timestamp.Ticks(), frame, static_cast<int32_t>(entries.size()));
    if (token.is_object()) SetWorking(token);
}

void FeedStore::AddFrame(const boost::json::value& token, engine::DateTime utc) {
    CheckFrameBounds(token, Limits());
    std::string text;
    thread_local std::string bytes;
    FrameData frame = PrepareToken(token, text, bytes);
    std::lock_guard guard(lock);
    StoreFrame(TimestampOf(utc), frame, token);
}

void FeedStore::StoreFrame(TimeSpan timestamp, FrameData frame, const boost::json::value& token) {
    const auto index = static_cast<int32_t>(entries.size());
    CheckFrameKind(token);
    if (token.is_string()) {
        Append(timestamp.Ticks(), frame, index);
        return;
    }
    if (entries.empty()) {
        SetWorking(token);
        Append(timestamp.Ticks(), frame, index);
        return;
    }
    const boost::json::value* keyframe = token.get_object().if_contains("_kf");
    if (keyframe && keyframe->is_bool() && keyframe->get_bool()) {
        SetWorking(token);
        Append(timestamp.Ticks(), frame, index);
        return;
    }
    if (working->is_null()) throw FeedStoreError("Delta without a full state");
    const std::size_t padding = StreamLibrary::JsonDiff::PaddingOf(*working, token);
    if (padding > limits.MaxPaddedElements - workingPadding)
        throw FeedStoreError(engine::Format("frame pads lists past the limit of {0} elements for the topic",
                                            limits.MaxPaddedElements));
    // All or nothing: a rejected delta must not leave part of itself in later full keyframes.
    StreamLibrary::JsonDiff::ApplyPatchAtomic(*working, token);
    workingPadding += padding;
    const int32_t keyframeIndex = entries.back().keyframeIndex;
    if (index - keyframeIndex > maxKeyframeInterval) {
        Append(timestamp.Ticks(), {engine::json::Write(*working)}, index);
        return;
    }
    Append(timestamp.Ticks(), frame, keyframeIndex);
}

void FeedStore::SetWorking(const boost::json::value& token) {
    *working = boost::json::value(token, boost::json::storage_ptr());
    workingPadding = 0;
}

void FeedStore::Append(int64_t ticks, FrameData frame, int32_t keyframeIndex) {
    if (frame.data.size() >= DeflatedFlag) throw FeedStoreError("Frame too large");
    if (frame.data.size() > limits.MaxStoredBytes - std::min(storedBytes, limits.MaxStoredBytes))
        throw FeedStoreError(engine::Format("the topic's stored frames would pass the limit of {0} bytes",
                                            limits.MaxStoredBytes));
    storedBytes += frame.data.size();
    if (entries.size() >= static_cast<std::size_t>(INT32_MAX)) throw FeedStoreError("Too many frames");
    std::string_view stored = texts.Append(frame.data);
    auto length = static_cast<uint32_t>(stored.size()) | (frame.deflated ? DeflatedFlag : 0);
    entries.push_back({ticks, stored.data(), length, keyframeIndex});
}

TimeSpan FeedStore::TimestampOf(std::optional<engine::DateTime> utc) {
    if (!utc) return TimeSpan::Zero();
    if (!epoc) epoc = *utc;
    return *utc - *epoc;
}

int32_t FeedStore::MaxKeyframeInterval() const {
    std::lock_guard guard(lock);
    return maxKeyframeInterval;
}

void FeedStore::SetMaxKeyframeInterval(int32_t interval) {
    std::lock_guard guard(lock);
    maxKeyframeInterval = interval;
}

FeedLimits FeedStore::Limits() const {
    std::lock_guard guard(lock);
    return limits;
}

void FeedStore::SetLimits(FeedLimits value) {
    std::lock_guard guard(lock);
    limits = value;
}

void FeedStore::SetEpoc(engine::DateTime value) {
    std::lock_guard guard(lock);
    epoc = value;
}

engine::DateTime FeedStore::Epoc() const {
    std::lock_guard guard(lock);
    return epoc.value_or(engine::DateTime::MinValue());
}

bool FeedStore::HasEpoc() const {
    std::lock_guard guard(lock);
    return epoc.has_value();
}

TimeSpan FeedStore::Duration() const {
    std::lock_guard guard(lock);
    return entries.empty() ? TimeSpan::Zero() : TimeSpan(entries.back().ticks);
}

int32_t FeedStore::Frames() const {
    std::lock_guard guard(lock);
    return static_cast<int32_t>(entries.size());
}

engine::DateTime FeedStore::GetUtcAt(int32_t index) const {
    std::lock_guard guard(lock);
    if (index >= static_cast<int32_t>(entries.size())) return engine::DateTime::MaxValue();
    if (index < 0) throw std::out_of_range("GetUtcAt: negative index");
    return epoc.value_or(engine::DateTime::MinValue()) + TimeSpan(entries[index].ticks);
}

const FeedStore::StoredEntry& FeedStore::At(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(entries.size()))
        throw std::out_of_range(engine::Format("{0}: no entry {1}", feedName, index));
    return entries[index];
}

EntryView FeedStore::ViewEntry(int32_t index) const {
    std::lock_guard guard(lock);
    return ToView(At(index));
}

Entry FeedStore::GetEntry(int32_t index) const {
    EntryView view = ViewEntry(index);
    Entry entry{view.Timestamp, {}, view.KeyframeIndex};
    if (view.Deflated) {
        entry.DataStr += '"';
        AppendBase64(entry.DataStr, view.Data);
        entry.DataStr += '"';
    } else {
        entry.DataStr = view.Data;
    }
    return entry;
}

int32_t FeedStore::FindIndex(TimeSpan t, int32_t hint) const {
    std::lock_guard guard(lock);
    const auto count = static_cast<int32_t>(entries.size());
    const int64_t ticks = t.Ticks();
    if (hint >= 0 && hint < count && entries[hint].ticks <= ticks &&
        (hint == count - 1 || entries[hint + 1].ticks > ticks))
        return hint;
    auto after = std::upper_bound(entries.begin(), entries.end(), ticks,
                                  [](int64_t value, const StoredEntry& e) { return value < e.ticks; });
    return static_cast<int32_t>(after - entries.begin()) - 1;
}

std::size_t FeedStore::MemoryUsage() const {
    std::lock_guard guard(lock);
    return texts.Reserved() + entries.capacity() * sizeof(StoredEntry);
}

EntryView FeedStore::ToView(const StoredEntry& stored) {
    return {TimeSpan(stored.ticks), std::string_view(stored.data, stored.length & ~DeflatedFlag),
            stored.keyframeIndex, (stored.length & DeflatedFlag) != 0};
}

} // namespace FeedHandler
