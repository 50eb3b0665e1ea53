// Reading a ".jsonStream" text into a store. A large text is cut into chunks at line ends: the
// chunks' lines are parsed, checked and decoded on the worker pool, then stored in order on the
// calling thread, so the stored result (frames, order, keyframes) is the one a line-by-line read
// gives. A line a worker cannot prepare within its smaller bounds is left to the calling thread,
// which reads it and what follows in that chunk line by line with the store's own bounds, and so
// also gives every error its usual text.
#include "engine/core/Format.h"
#include "feed/handler/FeedStore.h"
#include "feed/handler/FrameBounds.h"
#include "feed/library/OrderedPipeline.h"
#include "feed/library/PageMemory.h"
#include "feed/library/ThreadScratch.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/value.hpp>
#include <cstring>
#include <new>
#include <vector>

namespace FeedHandler {

namespace {

using engine::TimeSpan;

// Chunks of about this much text are prepared as one piece of work.
constexpr std::size_t ChunkSize = 64 * 1024;
// What the frames prepared ahead of the line being stored may take, which bounds the memory of
// parsed frames waiting: a line of JSON parses into several times its text, a compressed frame is
// kept as bytes smaller than its text. Half of it left TimingData's storing thread parsing its own
// chunks (its read took 70% longer).
constexpr std::size_t PreparedAhead = 2 * 1024 * 1024;
constexpr std::size_t ParsedPerTextByte = 8;
// What a worker takes on: real frames are a few KB; anything larger is read by the calling thread,
// so that at most one outsized frame is inflated or parsed at a time.
constexpr std::size_t WorkerMaxLine = 1024 * 1024;
constexpr std::size_t WorkerMaxInflated = 1024 * 1024;
// The parsed frames of a chunk take up to ParsedPerTextByte times its text.
constexpr std::size_t WorkerScratch = ChunkSize * ParsedPerTextByte;

// The bytes of the compressed frame being prepared, reused.
thread_local std::string frameBytes;
[[maybe_unused]] const bool frameBytesReleased =
    StreamLibrary::ThreadScratch::Add([] { std::string().swap(frameBytes); });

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

// Moves pos past the end of the line it is in.
void SkipRestOfLine(std::string_view text, std::size_t& pos) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
        pos = text.size();
        return;
    }
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
}

// The piece of text from start to the first line feed at or after start + ChunkSize, or to the end:
// no line spans two pieces. Only the pages around the cut are read.
std::string_view ChunkAt(std::string_view text, std::size_t start) {
    std::size_t end = text.size();
    if (text.size() - start > ChunkSize) {
        const auto* feed = static_cast<const char*>(
            std::memchr(text.data() + start + ChunkSize, '\n', text.size() - start - ChunkSize));
        if (feed) end = static_cast<std::size_t>(feed - text.data()) + 1;
    }
    return text.substr(start, end - start);
}

// Whether the frames of a chunk are compressed texts, judged by its first frame.
bool HoldsCompressed(std::string_view chunk) {
    const std::size_t opening = chunk.find_first_of("{[\"'");
    return opening != std::string_view::npos && (chunk[opening] == '"' || chunk[opening] == '\'');
}

// The memory a chunk takes from being taken until it is stored: parsed frames, or the bytes of
// compressed frames beside the chunk's text (which a mapped file keeps until the chunk is stored).
std::size_t PreparedWeight(std::string_view chunk) {
    return HoldsCompressed(chunk) ? chunk.size() + chunk.size() / 4 * 3 : chunk.size() * ParsedPerTextByte;
}

// The parse room a worker's batch takes at once: none for compressed texts, which are not parsed.
std::size_t ParseScratch(std::string_view chunk) {
    return HoldsCompressed(chunk) ? 0 : std::min(chunk.size() * ParsedPerTextByte, WorkerScratch);
}

char OpeningFor(char last) {
    const auto shown = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7f ? engine::Format("'{0}'", std::string(1, c))
                                           : engine::Format("byte {0}", static_cast<int>(byte));
    };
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
        throw FeedStoreError(engine::Format(
            "the line does not end with a JSON object, list or text (it ends in {0}); cut short?", shown(last)));
    }
}

} // namespace

// An allocator on one memory resource, for the containers of a batch.
template <class T> struct ResourceAllocator {
    using value_type = T;
    boost::json::memory_resource* resource;

    explicit ResourceAllocator(boost::json::memory_resource* resource) noexcept
        : resource(resource) {}
    template <class U>
    ResourceAllocator(const ResourceAllocator<U>& other) noexcept
        : resource(other.resource) {}
    T* allocate(std::size_t n) { return static_cast<T*>(resource->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { resource->deallocate(p, n * sizeof(T), alignof(T)); }
    friend bool operator==(const ResourceAllocator& a, const ResourceAllocator& b) noexcept {
        return a.resource == b.resource;
    }
};

// What a batch holds lies in the page cache (PageMemory.h), not in the heap of the thread that
// prepared it: batches are prepared on one thread, stored on another and then dropped, and their
// pages serve the next batch of any thread.
class FeedStore::Batch {
public:
    // Room for about this much parsed JSON is taken at once and reused after each Store (with none,
    // parsing takes it as it goes).
    Batch(const FeedLimits& bounds, std::size_t scratchSize)
        : bounds_(bounds)
        , scratch_(scratchSize ? StreamLibrary::PageCache::Take(scratchSize) : StreamLibrary::PageBlock())
        , frames_(ResourceAllocator<Frame>(&StreamLibrary::PageResource::Shared()))
        , owned_(ResourceAllocator<char>(&StreamLibrary::PageResource::Shared())) {
        boost::json::parse_options options;
        options.max_depth = bounds.MaxDepth;
        parser_.emplace(boost::json::storage_ptr(&StreamLibrary::PageResource::Shared()), options);
        // Both keep their room across Clear; a block of the cache is the least they take anyway.
        frames_.reserve(StreamLibrary::PageCache::SmallestBlock / sizeof(Frame));
        owned_.reserve(StreamLibrary::PageCache::SmallestBlock - 1);
        Clear();
    }
    ~Batch() {
        parser_.reset();
        resource_.reset();
        StreamLibrary::PageCache::Give(std::move(scratch_));
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Prepares one line (lineNumber as it will be reported); throws FeedStoreError for a bad line,
    // leaving the frames prepared before it.
    void Prepare(std::string_view line, int64_t lineNumber) {
        if (line.size() > bounds_.MaxLineLength)
            throw FeedStoreError(
                engine::Format("line longer than the limit of {0} bytes", bounds_.MaxLineLength));
        if (line.empty()) throw FeedStoreError("Empty line");
        const char opening = OpeningFor(line.back());
        const std::size_t start = line.find(opening);
        if (start == std::string_view::npos)
            throw FeedStoreError(engine::Format("No '{0}' opens the JSON", opening));
        const int64_t ticks = TimeSpan::Parse(line.substr(0, start)).Ticks();
        std::string_view json = line.substr(start);
        std::string requoted;
        if (opening == '\'') json = requoted = DoubleQuoted(json);
        if (IsPlainJsonString(json)) {
            static const boost::json::value plainString(boost::json::string_kind);
            AddOwned(ticks, lineNumber, PrepareCompressed(json, frameBytes, bounds_), &plainString);
            return;
        }
        const boost::json::value& token = Parse(json);
        CheckFrameBounds(token, bounds_);
        if (token.is_primitive()) {
            // A value that needed unescaping is stored as written compactly, as AddFrame would.
            std::string text;
            AddOwned(ticks, lineNumber, PrepareToken(token, text, frameBytes, bounds_), &token);
            return;
        }
        frames_.push_back({ticks, lineNumber, json, 0, 0, false, false, &token});
    }

    // Stores the prepared frames in order, numbering lines from lineBase, and empties the batch. A
    // frame the store refuses is reported as "<topic> line <n>: ..." and skipped.
    void Store(FeedStore& store, int64_t lineBase, ReadReport& report) {
        {
            std::lock_guard guard(store.lock_);
            for (const Frame& frame : frames_) {
                const std::string_view data =
                    frame.owned ? std::string_view(owned_).substr(frame.offset, frame.length) : frame.input;
                const auto index = static_cast<int32_t>(store.entries_.size());
                const int32_t keyframe = index ? store.entries_.back().keyframeIndex : -1;
                try {
                    store.StoreFrame(TimeSpan(frame.ticks), {data, frame.deflated}, *frame.token);
                } catch (const std::exception& e) {
                    report.Skip(
                        engine::Format("{0} line {1}: {2}", store.feedName_, lineBase + frame.line, e.what()));
                }
                store.NoteSpanEnd(index, keyframe);
            }
        }
        store.ReportEndedSpans();
        Clear();
    }

private:
    struct Frame {
        int64_t ticks;
        int64_t line;
        std::string_view input; // the frame's text in the input, unless owned
        std::size_t offset;     // of owned data in owned_ (which may still grow, so no view)
        std::size_t length;
        bool owned;
        bool deflated;
        const boost::json::value* token;
    };

    void AddOwned(int64_t ticks, int64_t line, FrameData frame, const boost::json::value* token) {
        frames_.push_back({ticks, line, {}, owned_.size(), frame.data.size(), true, frame.deflated, token});
        owned_.append(frame.data);
    }

    // The parsed frame lives in the batch's resource, which frees nothing one by one: it is never
    // destroyed, its memory goes with the resource.
    const boost::json::value& Parse(std::string_view json) {
        parser_->reset(boost::json::storage_ptr(&*resource_));
        boost::system::error_code ec;
        parser_->write(json.data(), json.size(), ec);
        if (ec) throw FeedStoreError(engine::Format("Invalid JSON: {0}", ec.message()));
        void* slot = resource_->allocate(sizeof(boost::json::value), alignof(boost::json::value));
        return *new (slot) boost::json::value(parser_->release());
    }

    void Clear() {
        frames_.clear();
        owned_.clear();
        const boost::json::storage_ptr pages(&StreamLibrary::PageResource::Shared());
        if (scratch_.Data())
            resource_.emplace(reinterpret_cast<unsigned char*>(scratch_.Data()), scratch_.Size(), pages);
        else
            resource_.emplace(std::size_t{1024}, pages);
    }

    using OwnedText = std::basic_string<char, std::char_traits<char>, ResourceAllocator<char>>;

    const FeedLimits bounds_;
    StreamLibrary::PageBlock scratch_;
    std::optional<boost::json::monotonic_resource> resource_;
    std::optional<boost::json::parser> parser_;
    std::vector<Frame, ResourceAllocator<Frame>> frames_;
    OwnedText owned_;
};

ReadReport FeedStore::Read(std::string_view text, const std::function<void(std::string_view)>& stored) {
    ReadReport report;
    report.lines = ReadPart(text, 1, report, stored);
    Compact();
    return report;
}

int64_t FeedStore::ReadPart(std::string_view text, int64_t firstLine, ReadReport& report,
                            const std::function<void(std::string_view)>& stored) {
    const StreamLibrary::PageCache::InUse pages; // declared first: it outlives the batches
    const FeedLimits bounds = Limits();
    StreamLibrary::WorkerPool& pool = StreamLibrary::WorkerPool::Shared();
    if (ChunkAt(text, 0).size() == text.size() || pool.Threads() == 0) {
        const int64_t lines = ReadLines(text, firstLine, bounds, report);
        if (stored) stored(text);
        return lines;
    }
    FeedLimits workerBounds = bounds;
    workerBounds.MaxInflatedSize = std::min(bounds.MaxInflatedSize, WorkerMaxInflated);
    workerBounds.MaxLineLength = std::min(bounds.MaxLineLength, WorkerMaxLine);

    struct Prepared {
        std::optional<Batch> batch;
        int64_t lines = 0;                         // lines prepared
        std::size_t rest = std::string_view::npos; // where the calling thread takes over, if it must
    };
    // The text is cut as the pipeline takes its chunks, not all at once beforehand: cutting reads
    // the pages at each cut, and in a mapped file reading a page maps its neighbours too, so an
    // early cut of a whole file would bring all of it into memory at the start.
    // Every chunk but the last is longer than ChunkSize.
    const std::size_t most = text.size() / ChunkSize + 1;
    std::vector<std::string_view> chunks(most);
    std::vector<Prepared> prepared(most);
    std::size_t cut = 0;
    auto next = [&](std::size_t i) -> std::optional<std::size_t> {
        if (cut >= text.size()) return std::nullopt;
        chunks[i] = ChunkAt(text, cut);
        cut += chunks[i].size();
        return PreparedWeight(chunks[i]);
    };

    auto prepare = [&](std::size_t i) {
        Prepared& piece = prepared[i];
        std::size_t pos = 0;
        try {
            piece.batch.emplace(workerBounds, ParseScratch(chunks[i]));
            std::string_view line;
            for (std::size_t start = pos; NextLine(chunks[i], workerBounds.MaxLineLength, pos, line);
                 start = pos) {
                try {
                    piece.batch->Prepare(line, piece.lines + 1);
                } catch (const std::exception&) {
                    piece.rest = start;
                    return;
                }
                ++piece.lines;
            }
        } catch (...) {
            piece.batch.reset();
            piece.lines = 0;
            piece.rest = 0;
        }
    };
    int64_t nextLine = firstLine;
    auto store = [&](std::size_t i) {
        Prepared& piece = prepared[i];
        if (piece.batch) piece.batch->Store(*this, nextLine - 1, report);
        nextLine += piece.lines;
        if (piece.rest != std::string_view::npos)
            nextLine += ReadLines(chunks[i].substr(piece.rest), nextLine, bounds, report);
        piece.batch.reset(); // its parsed frames go as soon as they are stored
        if (stored) stored(chunks[i]);
        return true;
    };
    StreamLibrary::RunInOrder(pool, most, next, PreparedAhead, prepare, store);
    return nextLine - firstLine;
}

void FeedStore::Compact() {
    std::lock_guard guard(lock_);
    entries_.shrink_to_fit();
    // The working state was patched frame by frame among the read's passing buffers; a fresh copy
    // lies together, and the pages the old one spread over can go back to the system.
    if (!working_->is_null()) *working_ = boost::json::value(*working_, boost::json::storage_ptr());
}

int64_t FeedStore::ReadLines(std::string_view text, int64_t firstLine, const FeedLimits& bounds,
                             ReadReport& report) {
    constexpr std::size_t ScratchSize = 64 * 1024;
    Batch batch(bounds, ScratchSize);
    std::size_t pos = 0;
    std::string_view line;
    int64_t lines = 0;
    while (NextLine(text, bounds.MaxLineLength, pos, line)) {
        const int64_t lineNumber = firstLine + lines;
        ++lines;
        try {
            batch.Prepare(line, 0);
        } catch (const std::exception& e) {
            report.Skip(engine::Format("{0} line {1}: {2}", feedName_, lineNumber, e.what()));
            // An outsized line came back cut at the bound: the rest of it is skipped too.
            if (line.size() > bounds.MaxLineLength) SkipRestOfLine(text, pos);
            continue;
        }
        batch.Store(*this, lineNumber, report);
    }
    return lines;
}

} // namespace FeedHandler
