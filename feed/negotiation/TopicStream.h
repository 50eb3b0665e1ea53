// One topic file read into its store while it downloads. Bytes come in pieces on the download's
// thread; a thread of the stream's own stores every whole line once it has come, in larger runs
// while the store is busy (which lets the store spread a run over the worker pool). A keyframe file
// (one JSON document) is read once it is whole. Lines that do not read are skipped and reported at
// the end; a text that does not read at all is logged and its topic skipped.
#pragma once

#include "feed/handler/IFeedHandler.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace StreamFeeds::Negotiation {

class TopicStream {
public:
    // keyframeFile: the text is one JSON document, stored as a keyframe at offset zero; else the
    // lines of a ".jsonStream" file.
    // Lines are taken in runs of at least this much while the file comes: a store spreads a run of
    // several of its chunks over the worker pool, and reads a short one on this thread alone.
    static constexpr std::size_t RUN_BYTES = 512 * 1024;

    TopicStream(std::shared_ptr<FeedHandler::IFeedHandler<>> handler, bool keyframeFile,
                std::size_t runBytes = RUN_BYTES);
    ~TopicStream();
    TopicStream(const TopicStream&) = delete;
    TopicStream& operator=(const TopicStream&) = delete;

    // Any thread: the file's bytes from offset on. Bytes that came already are passed over (a
    // response that starts again from the first byte); false for a piece past what came (a gap).
    bool Receive(std::int64_t offset, std::string_view piece);
    // The file's bytes taken so far: where a resume starts.
    std::int64_t Received() const;
    // The file has ended: the rest is read and the skipped lines reported.
    void Finish();
    // The file is refused: reading stops and what was stored of it goes.
    void Drop();
    // Read (or dropped) to the end.
    bool Done() const;
    // Stops reading at once and waits for the thread; what is stored stays.
    void Stop();

private:
    enum class Ending { None, Finish, Drop };

    void Run(std::stop_token stop);
    // The whole lines waiting (all: every byte), taken out of pending_; lock held.
    std::string TakeLines(bool all);
    void ReadLines(std::string_view lines);
    void ReadKeyframe(std::string_view text);
    void Report();

    const std::shared_ptr<FeedHandler::IFeedHandler<>> handler_;
    const bool keyframeFile_;
    const std::size_t runBytes_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::string pending_;     // bytes not yet read: at most a part of a line, unless the reader is busy
    std::size_t linesEnd_ = 0; // where the whole lines in pending_ end
    std::int64_t received_ = 0;
    bool started_ = false;    // the first bytes were looked at for a byte-order mark
    Ending ending_ = Ending::None;
    bool done_ = false;
    // The reading thread's.
    FeedHandler::ReadReport report_;
    std::int64_t nextLine_ = 1;
    std::jthread thread_; // last: stopped before the rest goes
};

} // namespace StreamFeeds::Negotiation
