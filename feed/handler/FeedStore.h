// The untyped part of a topic store: the time-stamped frame texts in arrival order, the epoch and
// the working JSON state from which full keyframes are written. FeedHandler<T> adds typed windows.
//
// Threads: appends (Read, AddKeyframe, AddFrame) and the epoch run under one lock on the main and
// the incoming-data thread. Readers take the lock only to copy an entry or to search; entry texts
// never move, so a reader applies them outside the lock.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "feed/handler/ReadReport.h"
#include "feed/handler/TextArena.h"
#include "feed/library/PageMemory.h"

#include <boost/json/fwd.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace FeedHandler {

// One stored frame in its text form.
struct Entry {
    engine::TimeSpan Timestamp;
    std::string DataStr; // full state, delta as received, or a quoted base64 compressed frame
    int32_t KeyframeIndex = 0;
};

// One stored frame as kept, without copying: what windows apply. Data stays valid as long as its
// store lives.
struct EntryView {
    engine::TimeSpan Timestamp;
    std::string_view Data; // the text, or the raw DEFLATE bytes of a compressed frame when Deflated
    int32_t KeyframeIndex = 0;
    bool Deflated = false;
    bool Gapped = false; // a written keyframe whose runs of list gaps are compacted (GapText.h)
};

// Bounds against hostile input; real sessions stay far below them.
struct FeedLimits {
    std::size_t MaxLineLength = 64 * 1024 * 1024;      // one ".jsonStream" line
    std::size_t MaxInflatedSize = 64 * 1024 * 1024;    // one inflated compressed frame
    std::size_t MaxDepth = 64;                         // nesting of any frame, live or archived
    std::size_t MaxFrameElements = 100'000;            // list elements one frame may create
    std::size_t MaxPaddedElements = 1'000'000;         // padding in the working state since its full state
    std::size_t MaxStoredBytes = std::size_t(1) << 30; // entry texts of one store
};

// A frame the store refused; the message names the problem (and for Read the topic and line).
class FeedStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Told of a read's spans as they end, on the reading thread and outside the store's lock.
class SpanListener {
public:
    // Entries [keyframe, end) are a whole span: the entry at end is the next keyframe.
    virtual void SpanEnded(int32_t keyframe, int32_t end) = 0;
    // Every frame is about to go (Clear).
    virtual void Clearing() = 0;

protected:
    ~SpanListener() = default;
};

class FeedStore {
public:
    explicit FeedStore(std::string feedName);
    ~FeedStore();
    FeedStore(const FeedStore&) = delete;
    FeedStore& operator=(const FeedStore&) = delete;

    const std::string& FeedName() const noexcept { return feedName_; }

    // Stores every line of a ".jsonStream" text (an offset directly followed by JSON). A line that
    // does not read or that the store refuses is skipped and reported; the lines after it are read.
    // stored, when given, is called with each part of the text, in order, once its lines are stored.
    ReadReport Read(std::string_view text, const std::function<void(std::string_view)>& stored = {});
    // One part of a text that arrives in parts: whole lines, numbered from firstLine, skipped lines
    // added to report; the number of lines read. Compact() once the text has ended.
    int64_t ReadPart(std::string_view lines, int64_t firstLine, ReadReport& report,
                     const std::function<void(std::string_view)>& stored = {});
    // After a whole text is read: the records' spare room goes (a read store seldom grows much
    // more) and the working state is copied together.
    void Compact();
    // Forgets every frame and the working state (a download refused part-way); before any window reads.
    void Clear();
    // A full state (the hub's subscription result, a ".json" file). Without a time it is stamped
    // zero and leaves the epoch alone.
    void AddKeyframe(const boost::json::value& token, std::optional<engine::DateTime> utc = std::nullopt);
    // A live frame: a keyframe when it is the first, carries "_kf": true or is a plain value (a
    // compressed frame); otherwise a delta, stored as a full keyframe once the interval is exceeded.
    void AddFrame(const boost::json::value& token, engine::DateTime utc);

    int32_t MaxKeyframeInterval() const;
    void SetMaxKeyframeInterval(int32_t interval);
    FeedLimits Limits() const;
    void SetLimits(FeedLimits limits);

    void SetEpoc(engine::DateTime epoc);
    // The epoch, or DateTime::MinValue() when none is set.
    engine::DateTime Epoc() const;
    bool HasEpoc() const;
    // Timestamp of the last entry; zero when empty.
    engine::TimeSpan Duration() const;
    int32_t Frames() const;
    // Epoc() plus the entry's timestamp; DateTime::MaxValue() at or beyond Frames().
    engine::DateTime GetUtcAt(int32_t index) const;

    // Entry index (0 <= index < Frames()); throws std::out_of_range otherwise.
    Entry GetEntry(int32_t index) const;
    EntryView ViewEntry(int32_t index) const;
    // Index of the last entry whose timestamp is at or before t (-1 when none). A hint that already
    // is that entry answers without a search.
    int32_t FindIndex(engine::TimeSpan t, int32_t hint = -1) const;

    // Length of the entry's JSON text as a window reads it (an inflated compressed frame counts as
    // its stored bytes).
    std::size_t TextLength(int32_t index) const;
    // Indexes of the entries that are keyframes, in order.
    std::vector<int32_t> Keyframes() const;

    // The entries of the span of keyframe stored so far, into views (one lock); answers Frames().
    int32_t ViewSpan(int32_t keyframe, std::vector<EntryView>& views) const;
    // TextLength of a viewed entry.
    static std::size_t TextLengthOf(const EntryView& view);

    // Spans of more than minEntries entries that a read stores are reported to listener (null for none).
    void SetSpanListener(SpanListener* listener, int32_t minEntries);

    // Bytes held by entry texts and entry records, for measurements.
    std::size_t MemoryUsage() const;

private:
    struct StoredEntry {
        int64_t ticks;
        const char* data;
        uint32_t length; // the top bits mark raw DEFLATE bytes and compacted gaps
        int32_t keyframeIndex;
    };
    // What an entry keeps: text, or the bytes of a compressed frame.
    struct FrameData {
        std::string_view data;
        bool deflated = false;
        bool gapped = false;
    };
    // Frames of consecutive lines, prepared off the lock and then stored in order.
    class Batch;

    // Stores the lines of text one by one, numbering them from firstLine; the number of lines read.
    int64_t ReadLines(std::string_view text, int64_t firstLine, const FeedLimits& bounds, ReadReport& report);
    // A compressed frame's text checked to inflate; its bytes when they can stand for the text.
    static FrameData PrepareCompressed(std::string_view quoted, std::string& bytes, const FeedLimits& bounds);
    // The compact text of a token from outside, prepared as above when it is a text.
    static FrameData PrepareToken(const boost::json::value& token, std::string& text, std::string& bytes,
                                  const FeedLimits& bounds);
    engine::TimeSpan TimestampOf(std::optional<engine::DateTime> utc);
    // Algorithm shared by AddFrame and Read: token is the parsed form of the frame.
    void StoreFrame(engine::TimeSpan timestamp, FrameData frame, const boost::json::value& token);
    void Append(int64_t ticks, FrameData frame, int32_t keyframeIndex);
    // After a read stored the entry at index (lock held): notes the span it ended, if any.
    void NoteSpanEnd(int32_t index, int32_t keyframeBefore);
    // Tells the listener of the spans noted (lock not held).
    void ReportEndedSpans();
    void SetWorking(const boost::json::value& token);
    // The working state as a full keyframe, its padding compacted.
    void AppendWorking(int64_t ticks, int32_t index);
    const StoredEntry& At(int32_t index) const; // lock held
    static EntryView ToView(const StoredEntry& stored);

    const std::string feedName_;
    mutable std::mutex lock_;
    StreamLibrary::PageArray<StoredEntry> entries_; // pages, like the texts (TextArena.h)
    TextArena texts_;
    std::optional<engine::DateTime> epoc_;
    std::unique_ptr<boost::json::value> working_; // null while the topic has no full JSON state
    std::size_t workingPadding_ = 0; // list elements padded into working since it was a full state
    std::size_t storedBytes_ = 0;
    int32_t maxKeyframeInterval_ = INT32_MAX;
    FeedLimits limits_;
    SpanListener* spanListener_ = nullptr;
    int32_t spanMinEntries_ = 0;
    std::vector<std::pair<int32_t, int32_t>> endedSpans_; // noted under the lock, reported outside it
};

} // namespace FeedHandler
