/*
 * Turns incoming JSON frames into a list of time-stamped entries in which each entry names the
 * keyframe its span starts from. A frame is checked and written as text, and a compressed one
 * inflated as a test, before the lock is taken; it is then stored under the lock. Deltas are also
 * patched into one working state, from which a full keyframe is written when a span outgrows the
 * interval. Readers find an index by time, copy out a view under the lock and use its text after
 * releasing it.
 */
#include "feed/handler/FeedStore.h"

#include "engine/core/Format.h"
#include "engine/json/Json.h"
#include "feed/handler/CompressedText.h"
#include "feed/handler/FrameBounds.h"
#include "feed/handler/GapText.h"
#include "feed/library/DeflateReader.h"
#include "feed/library/JsonDiff.h"
#include "feed/library/ThreadScratch.h"

#include <algorithm>
#include <boost/json/value.hpp>
#include <cstring>
#include <limits>

namespace FeedHandler {

namespace {

using engine::TimeSpan;

// The flags share 32 bits with the length, leaving 30 bits for it, at most 1,073,741,823. A
// deflated frame of 500 bytes is kept as 0x800001F4.
constexpr uint32_t DeflatedFlag = 0x80000000u;
constexpr uint32_t GappedFlag = 0x40000000u;
constexpr uint32_t LengthMask = GappedFlag - 1;
// Frames are tens of KB; do not keep the memory of an outsized one for the thread's life.
constexpr std::size_t MaxKeptBuffer = 4 * 1024 * 1024;
// The inflated text of the compressed frame being checked, reused.
thread_local std::string inflated;
// Wanted only for its initialiser, which registers the release. Swapping with an empty string
// gives the memory back, where clear() would keep the capacity.
[[maybe_unused]] const bool inflatedReleased =
    StreamLibrary::ThreadScratch::Add([] { std::string().swap(inflated); });

// A topic state is an object, a compressed frame a string: any other frame could never be applied.
void CheckFrameKind(const boost::json::value& token) {
    if (!token.is_object() && !token.is_string())
        throw FeedStoreError(engine::Format("Unexpected {0} frame", boost::json::to_string(token.kind())));
}

} // namespace

// The working value starts as JSON null, which StoreFrame reads as having no full state to patch.
FeedStore::FeedStore(std::string feedName)
    : feedName_(std::move(feedName))
    , working_(std::make_unique<boost::json::value>()) {}

// Defined here because the header only forward-declares the JSON value, and unique_ptr needs the
// complete type to delete it.
FeedStore::~FeedStore() = default;

// The result points into text or bytes, so the caller keeps both alive and unchanged until the
// frame has been appended.
FeedStore::FrameData FeedStore::PrepareToken(const boost::json::value& token, std::string& text,
                                             std::string& bytes, const FeedLimits& bounds) {
    text = engine::json::Write(token);
    if (token.is_string()) return PrepareCompressed(text, bytes, bounds);
    return {text};
}

FeedStore::FrameData FeedStore::PrepareCompressed(std::string_view quoted, std::string& bytes,
                                                  const FeedLimits& bounds) {
    // A text frame is a compressed frame to every window: one that does not inflate could never be
    // applied, so it is refused when it arrives rather than on every later seek.
    const std::size_t limit = bounds.MaxInflatedSize;
    FrameData frame{quoted};
    std::string_view json;
    // The size test keeps size() - 2 from wrapping. Storing bytes saves a quarter: 4000 base64
    // characters without padding become 3000 bytes, from which GetEntry encodes the text again.
    if (quoted.size() >= 2 && DecodeCanonicalBase64(quoted.substr(1, quoted.size() - 2), bytes)) {
        json = StreamLibrary::DecodeCompressedBytes(bytes, inflated, limit);
        frame = {bytes, true};
    } else {
        // Here the quoted text itself is kept, since encoding its bytes again might not give back
        // what was received.
        json = StreamLibrary::DecodeCompressedFrame(quoted, inflated, limit);
    }
    // This check reads the inflated text, so it comes before the buffer may be released. The
    // returned frame refers to quoted or bytes, never to that buffer.
    CheckCompressedJson(json, bounds);
    if (inflated.capacity() > MaxKeptBuffer) std::string().swap(inflated);
    return frame;
}

void FeedStore::AddKeyframe(const boost::json::value& token, std::optional<engine::DateTime> utc) {
    CheckFrameKind(token);
    // Limits() takes the lock itself and the mutex is not recursive, so the limits are copied
    // before the guard below.
    const FeedLimits bounds = Limits();
    CheckFrameBounds(token, bounds);
    std::string text;
    thread_local std::string bytes;
    FrameData frame = PrepareToken(token, text, bytes, bounds);
    std::lock_guard guard(lock_);
    // Without a time this is zero, so an untimed keyframe arriving after an entry at 50 s is moved
    // up to 50 s below.
    TimeSpan timestamp = TimestampOf(utc);
    // A reconnect's keyframe may carry an older clock; seeking needs non-decreasing times.
    if (!entries_.empty() && timestamp.Ticks() < entries_.back().ticks)
        timestamp = TimeSpan(entries_.back().ticks);
    // An entry whose keyframe index is its own index is a keyframe; Keyframes and NoteSpanEnd rely
    // on this.
    Append(timestamp.Ticks(), frame, static_cast<int32_t>(entries_.size()));
    if (token.is_object()) SetWorking(token);
}

void FeedStore::AddFrame(const boost::json::value& token, engine::DateTime utc) {
    const FeedLimits bounds = Limits();
    CheckFrameBounds(token, bounds);
    std::string text;
    thread_local std::string bytes;
    FrameData frame = PrepareToken(token, text, bytes, bounds);
    std::lock_guard guard(lock_);
    StoreFrame(TimestampOf(utc), frame, token);
}

// Needs the lock held. The frame's text and its parsed token must describe the same frame, as one
// is stored and the other patched into the working state.
void FeedStore::StoreFrame(TimeSpan timestamp, FrameData frame, const boost::json::value& token) {
    const auto index = static_cast<int32_t>(entries_.size());
    CheckFrameKind(token);
    if (token.is_string()) {
        Append(timestamp.Ticks(), frame, index);
        return;
    }
    // With nothing before it an object can only be a full state, whether or not it carries "_kf".
    if (entries_.empty()) {
        SetWorking(token);
        Append(timestamp.Ticks(), frame, index);
        return;
    }
    // Only a boolean true marks a keyframe; "_kf": 1 is handled as a delta. The token is certainly
    // an object by now, as strings have returned and other kinds were refused.
    const boost::json::value* keyframe = token.get_object().if_contains("_kf");
    if (keyframe && keyframe->is_bool() && keyframe->get_bool()) {
        SetWorking(token);
        Append(timestamp.Ticks(), frame, index);
        return;
    }
    // Reached when only compressed frames came before, since those never fill the working state.
    if (working_->is_null()) throw FeedStoreError("Delta without a full state");
    // All or nothing: a rejected delta must not leave part of itself in later full keyframes.
    const std::optional<std::size_t> padding =
        StreamLibrary::JsonDiff::ApplyPatchWithin(*working_, token, limits_.MaxPaddedElements - workingPadding_);
    if (!padding)
        throw FeedStoreError(engine::Format("frame pads lists past the limit of {0} elements for the topic",
                                            limits_.MaxPaddedElements));
    workingPadding_ += *padding;
    const int32_t keyframeIndex = entries_.back().keyframeIndex;
    // With an interval of 100 and a keyframe at 0, entries 1 to 100 are deltas and entry 101 is
    // written as a full state. The delta is already patched in, so that state includes it.
    if (index - keyframeIndex > maxKeyframeInterval_) {
        AppendWorking(timestamp.Ticks(), index);
        return;
    }
    Append(timestamp.Ticks(), frame, keyframeIndex);
}

// Copies into default storage, so the working state does not depend on the memory the token was
// parsed into. The padding count restarts because it covers only what later deltas add.
void FeedStore::SetWorking(const boost::json::value& token) {
    *working_ = boost::json::value(token, boost::json::storage_ptr());
    workingPadding_ = 0;
}

void FeedStore::AppendWorking(int64_t ticks, int32_t index) {
    const std::string text = engine::json::Write(*working_);
    // Only padding leaves runs of gaps worth compacting, and a state that was never padded has none.
    std::string compact;
    // When CompactGaps answers false the plain text is stored, so the gapped flag marks only text
    // that has to be expanded again.
    if (workingPadding_ > 0 && CompactGaps(text, compact)) {
        Append(ticks, {compact, false, true}, index);
        return;
    }
    Append(ticks, {text}, index);
}

void FeedStore::Append(int64_t ticks, FrameData frame, int32_t keyframeIndex) {
    // A longer frame would spill into the flag bits of the record.
    if (frame.data.size() > LengthMask) throw FeedStoreError("Frame too large");
    // Compares with the room left instead of adding sizes, which could overflow. If the limit was
    // lowered to 100 with 120 bytes stored, min makes the room 0 instead of a huge wrapped number.
    if (frame.data.size() > limits_.MaxStoredBytes - std::min(storedBytes_, limits_.MaxStoredBytes))
        throw FeedStoreError(engine::Format("the topic's stored frames would pass the limit of {0} bytes",
                                            limits_.MaxStoredBytes));
    storedBytes_ += frame.data.size();
    if (entries_.size() >= static_cast<std::size_t>(INT32_MAX)) throw FeedStoreError("Too many frames");
    std::string_view stored = texts_.Append(frame.data);
    auto length = static_cast<uint32_t>(stored.size()) | (frame.deflated ? DeflatedFlag : 0) |
                  (frame.gapped ? GappedFlag : 0);
    entries_.push_back({ticks, stored.data(), length, keyframeIndex});
}

TimeSpan FeedStore::TimestampOf(std::optional<engine::DateTime> utc) {
    if (!utc) return TimeSpan::Zero();
    // The first timed frame sets the epoch unless SetEpoc did. With an epoch of 12:00:00, a frame
    // of 12:00:05 gets 5 s.
    if (!epoc_) epoc_ = *utc;
    return *utc - *epoc_;
}

void FeedStore::NoteSpanEnd(int32_t index, int32_t keyframeBefore) {
    if (!spanListener_ || keyframeBefore < 0 || index >= static_cast<int32_t>(entries_.size())) return;
    // Only a new keyframe ends a span. With a minimum of 50, a keyframe at 160 after one at 100
    // notes the pair (100, 160), while one at 150 notes nothing because 50 is not more than 50.
    if (entries_[index].keyframeIndex != index || index - keyframeBefore <= spanMinEntries_) return;
    endedSpans_.emplace_back(keyframeBefore, index);
}

void FeedStore::ReportEndedSpans() {
    std::vector<std::pair<int32_t, int32_t>> ended;
    SpanListener* listener = nullptr;
    {
        std::lock_guard guard(lock_);
        if (endedSpans_.empty()) return;
        // The swap empties the shared list under the lock, so each span is reported once. The
        // calls follow after release, because a listener that reads the store would otherwise
        // deadlock.
        ended.swap(endedSpans_);
        listener = spanListener_;
    }
    if (!listener) return;
    for (const auto& [keyframe, end] : ended)
        listener->SpanEnded(keyframe, end);
}

void FeedStore::SetSpanListener(SpanListener* listener, int32_t minEntries) {
    std::lock_guard guard(lock_);
    spanListener_ = listener;
    spanMinEntries_ = minEntries;
}

int32_t FeedStore::ViewSpan(int32_t keyframe, std::vector<EntryView>& views) const {
    std::lock_guard guard(lock_);
    views.clear();
    const auto count = static_cast<int32_t>(entries_.size());
    // Entries of a span are adjacent, so the first one with another keyframe ends it. An index
    // that is negative, past the end or not a keyframe leaves views empty.
    for (int32_t i = std::max(keyframe, 0); i < count && entries_[i].keyframeIndex == keyframe; ++i)
        views.push_back(ToView(entries_[i]));
    return count;
}

void FeedStore::Clear() {
    SpanListener* listener = nullptr;
    {
        std::lock_guard guard(lock_);
        listener = spanListener_;
    }
    // The listener is told while the entries still exist and the lock is free, so it can stop
    // using views before their text goes.
    if (listener) listener->Clearing();
    std::lock_guard guard(lock_);
    // Spans noted but not yet reported name entries that are about to vanish. The epoch, limits
    // and keyframe interval are kept.
    endedSpans_.clear();
    entries_ = {};
    texts_.Clear();
    *working_ = boost::json::value();
    workingPadding_ = 0;
    storedBytes_ = 0;
}

int32_t FeedStore::MaxKeyframeInterval() const {
    std::lock_guard guard(lock_);
    return maxKeyframeInterval_;
}

// Affects frames stored from now on; existing spans are not divided again.
void FeedStore::SetMaxKeyframeInterval(int32_t interval) {
    std::lock_guard guard(lock_);
    maxKeyframeInterval_ = interval;
}

FeedLimits FeedStore::Limits() const {
    std::lock_guard guard(lock_);
    return limits_;
}

void FeedStore::SetLimits(FeedLimits value) {
    std::lock_guard guard(lock_);
    limits_ = value;
}

void FeedStore::SetEpoc(engine::DateTime value) {
    // Stored ticks are not rewritten, so changing the epoch shifts the UTC time of every existing
    // entry by the same amount.
    std::lock_guard guard(lock_);
    epoc_ = value;
}

engine::DateTime FeedStore::Epoc() const {
    std::lock_guard guard(lock_);
    return epoc_.value_or(engine::DateTime::MinValue());
}

bool FeedStore::HasEpoc() const {
    std::lock_guard guard(lock_);
    return epoc_.has_value();
}

TimeSpan FeedStore::Duration() const {
    std::lock_guard guard(lock_);
    return entries_.empty() ? TimeSpan::Zero() : TimeSpan(entries_.back().ticks);
}

int32_t FeedStore::Frames() const {
    std::lock_guard guard(lock_);
    return static_cast<int32_t>(entries_.size());
}

engine::DateTime FeedStore::GetUtcAt(int32_t index) const {
    std::lock_guard guard(lock_);
    // The upper end is an answer and not an error, so a caller can ask for the time of the entry
    // after the last one.
    if (index >= static_cast<int32_t>(entries_.size())) return engine::DateTime::MaxValue();
    if (index < 0) throw std::out_of_range("GetUtcAt: negative index");
    return epoc_.value_or(engine::DateTime::MinValue()) + TimeSpan(entries_[index].ticks);
}

// Takes no lock because its caller already holds it, and locking the mutex twice on one thread is
// not allowed.
const FeedStore::StoredEntry& FeedStore::At(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(entries_.size()))
        throw std::out_of_range(engine::Format("{0}: no entry {1}", feedName_, index));
    return entries_[index];
}

EntryView FeedStore::ViewEntry(int32_t index) const {
    std::lock_guard guard(lock_);
    return ToView(At(index));
}

Entry FeedStore::GetEntry(int32_t index) const {
    // Only the view is taken under the lock; the slower encoding or expanding below runs without
    // blocking appends.
    EntryView view = ViewEntry(index);
    Entry entry{view.Timestamp, {}, view.KeyframeIndex};
    if (view.Deflated) {
        entry.DataStr += '"';
        AppendBase64(entry.DataStr, view.Data);
        entry.DataStr += '"';
    } else if (view.Gapped) {
        ExpandGaps(view.Data, entry.DataStr);
        entry.DataStr.shrink_to_fit();
    } else {
        entry.DataStr = view.Data;
    }
    return entry;
}

int32_t FeedStore::FindIndex(TimeSpan t, int32_t hint) const {
    std::lock_guard guard(lock_);
    const auto count = static_cast<int32_t>(entries_.size());
    const int64_t ticks = t.Ticks();
    // The next entry must be strictly later. For ticks 10, 20, 20, 30 and t = 20, hint 1 fails and
    // the search answers 2, the same as without a hint.
    if (hint >= 0 && hint < count && entries_[hint].ticks <= ticks &&
        (hint == count - 1 || entries_[hint + 1].ticks > ticks))
        return hint;
    auto after = std::upper_bound(entries_.begin(), entries_.end(), ticks,
                                  [](int64_t value, const StoredEntry& e) { return value < e.ticks; });
    // upper_bound finds the first later entry, so the one before it is wanted. When every entry is
    // later, or there are none, this gives -1.
    return static_cast<int32_t>(after - entries_.begin()) - 1;
}

std::size_t FeedStore::TextLength(int32_t index) const {
    return TextLengthOf(ViewEntry(index));
}

std::size_t FeedStore::TextLengthOf(const EntryView& view) {
    return view.Gapped ? ExpandedGapsLength(view.Data) : view.Data.size();
}

std::vector<int32_t> FeedStore::Keyframes() const {
    std::lock_guard guard(lock_);
    std::vector<int32_t> keyframes;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].keyframeIndex == static_cast<int32_t>(i))
            keyframes.push_back(entries_[i].keyframeIndex);
    return keyframes;
}

std::size_t FeedStore::MemoryUsage() const {
    std::lock_guard guard(lock_);
    // Counts the room reserved for texts, not just the part in use as storedBytes_ does, and
    // leaves out the working state.
    return texts_.Reserved() + entries_.Bytes();
}

// Undoes the packing done in Append. The text is not copied, so the view must not be used after
// Clear.
EntryView FeedStore::ToView(const StoredEntry& stored) {
    return {TimeSpan(stored.ticks), std::string_view(stored.data, stored.length & LengthMask),
            stored.keyframeIndex, (stored.length & DeflatedFlag) != 0, (stored.length & GappedFlag) != 0};
}

} // namespace FeedHandler
