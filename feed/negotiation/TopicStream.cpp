/*
 * Collects a topic file's bytes as they arrive and parses them on the stream's own thread. Receive
 * appends to pending_ and notes where whole lines end; Run wakes once at least runBytes_ bytes
 * with a whole line are there, takes the lines under mutex_ and parses them unlocked, so the
 * transfer can go on meanwhile. A keyframe file is one document and waits whole until Finish. Run
 * marks the stream done only after Finish or Drop; Stop just ends the thread.
 */
#include "feed/negotiation/TopicStream.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "feed/handler/FeedStore.h"
#include "feed/negotiation/StatusFiles.h"

#include <algorithm>

namespace StreamFeeds::Negotiation {

namespace {

// Where the whole lines of text end, looking from `from` on; 0 when no line has ended. A carriage
// return as the last byte does not end a line yet: a line feed may follow in the next piece.
std::size_t WholeLinesEnd(std::string_view text, std::size_t from) {
    if (text.empty()) return 0;
    if (text.back() == '\n') return text.size();
    if (text.size() < 2 || from > text.size() - 2) return 0;
    // The last byte is left out, as it is no line feed here. In "ab\r\ncd\r" the line feed at
    // index 3 is found and 4 returned.
    const std::size_t end = text.substr(from, text.size() - 1 - from).find_last_of("\r\n");
    return end == std::string_view::npos ? 0 : from + end + 1;
}

} // namespace

TopicStream::TopicStream(std::shared_ptr<FeedHandler::IFeedHandler<>> handler, bool keyframeFile,
                         std::size_t runBytes)
    : handler_(std::move(handler))
    , keyframeFile_(keyframeFile)
    , runBytes_(std::max<std::size_t>(runBytes, 1))
    , thread_([this](std::stop_token stop) { Run(stop); }) {}

TopicStream::~TopicStream() {
    Stop();
}

bool TopicStream::Receive(std::int64_t offset, std::string_view piece) {
    std::lock_guard guard(mutex_);
    if (ending_ != Ending::None) return true;
    // A gap would join text that does not belong together, so it is refused; an overlap is cut off
    // instead. With 100 bytes received, a piece of 50 at offset 80 loses its first 20 and brings
    // received_ to 130.
    if (offset > received_) return false;
    const auto seen = static_cast<std::size_t>(std::min<std::int64_t>(received_ - offset, piece.size()));
    piece.remove_prefix(seen);
    if (piece.empty()) return true;
    // Only the new bytes are searched, and the one before them (a carriage return a line feed follows).
    const std::size_t from = pending_.empty() ? 0 : pending_.size() - 1;
    pending_.append(piece);
    received_ += static_cast<std::int64_t>(piece.size());
    linesEnd_ = std::max(linesEnd_, WholeLinesEnd(pending_, from));
    if (!keyframeFile_ && pending_.size() >= runBytes_ && linesEnd_ > 0) wake_.notify_one();
    return true;
}

std::int64_t TopicStream::Received() const {
    std::lock_guard guard(mutex_);
    return received_;
}

void TopicStream::Finish() {
    std::lock_guard guard(mutex_);
    if (ending_ == Ending::None) ending_ = Ending::Finish;
    wake_.notify_one();
}

void TopicStream::Drop() {
    std::lock_guard guard(mutex_);
    // Overrides a Finish that Run has not taken yet; once Run has left its loop this changes
    // nothing.
    ending_ = Ending::Drop;
    wake_.notify_one();
}

bool TopicStream::Done() const {
    std::lock_guard guard(mutex_);
    return done_;
}

void TopicStream::Stop() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
}

std::string TopicStream::TakeLines(bool all) {
    const std::size_t end = all ? pending_.size() : linesEnd_;
    std::string lines;
    if (end == 0) return lines;
    linesEnd_ = 0;
    lines.swap(pending_);
    // Keeps the unfinished tail for the next run: of "a\nb\nc" with an end of 4, "a\nb\n" is taken
    // and "c" stays.
    pending_.assign(lines, end);
    lines.resize(end);
    // A byte-order mark belongs only at the file's start, so just the first text taken is checked
    // for one.
    if (!started_) {
        started_ = true;
        const std::size_t mark = lines.size() - WithoutByteOrderMark(lines).size();
        lines.erase(0, mark);
    }
    return lines;
}

void TopicStream::Run(std::stop_token stop) {
    bool failed = !handler_; // a topic without a store takes its bytes and reads none
    for (;;) {
        std::string lines;
        Ending ending = Ending::None;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] {
                return ending_ != Ending::None ||
                       (!keyframeFile_ && pending_.size() >= runBytes_ && linesEnd_ > 0);
            });
            if (stop.stop_requested()) return;
            ending = ending_;
            if (ending != Ending::Drop) lines = TakeLines(ending == Ending::Finish);
        }
        if (ending == Ending::Drop) {
            // Clears what earlier runs have already stored, too.
            if (handler_) handler_->Store().Clear();
            break;
        }
        try {
            if (!failed && !lines.empty()) keyframeFile_ ? ReadKeyframe(lines) : ReadLines(lines);
            if (ending == Ending::Finish && !failed) {
                if (!keyframeFile_) handler_->EndRead();
                Report();
            }
        } catch (const std::exception& exception) {
            // The loop goes on, so later bytes are still taken and discarded until Finish or Drop
            // instead of piling up in pending_.
            failed = true;
            engine::Log::Error("{0}: the topic file does not read and is skipped: {1}", handler_->FeedName(),
                               exception.what());
        }
        if (ending == Ending::Finish) break;
    }
    std::lock_guard guard(mutex_);
    // Swapping with an empty string gives the buffer back, which clear() need not do.
    std::string().swap(pending_);
    done_ = true;
}

void TopicStream::ReadLines(std::string_view lines) {
    nextLine_ += handler_->Store().ReadPart(lines, nextLine_, report_);
    // nextLine_ numbers the line to read next, so 11 means 10 lines have gone by.
    report_.lines = nextLine_ - 1;
}

void TopicStream::ReadKeyframe(std::string_view text) {
    handler_->AddKeyframe(engine::json::Parse(text));
}

// Each skipped line with its reason (the first few), then how many of how many.
void TopicStream::Report() {
    if (report_.skipped == 0) return;
    for (const std::string& error : report_.errors)
        engine::Log::Warning("{0}; the line is skipped", error);
    engine::Log::Warning("{0}: {1} of {2} lines did not read and were skipped", handler_->FeedName(),
                         report_.skipped, report_.lines);
}

} // namespace StreamFeeds::Negotiation
