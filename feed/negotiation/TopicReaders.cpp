#include "feed/negotiation/TopicReaders.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "feed/negotiation/StatusFiles.h"

namespace StreamFeeds::Negotiation {

namespace {

// Each skipped line with its reason (the first few), then how many of how many.
void Report(const std::string& topic, const FeedHandler::ReadReport& report) {
    if (report.skipped == 0) return;
    for (const std::string& error : report.errors)
        engine::Log::Warning("{0}; the line is skipped", error);
    engine::Log::Warning("{0}: {1} of {2} lines did not read and were skipped", topic, report.skipped,
                         report.lines);
}

void Read(FeedHandler::IFeedHandler<>& handler, std::string_view text, bool keyframeFiles) {
    try {
        if (keyframeFiles) {
            handler.AddKeyframe(engine::json::Parse(WithoutByteOrderMark(text)));
        } else {
            Report(handler.FeedName(), handler.Read(WithoutByteOrderMark(text)));
        }
    } catch (const std::exception& exception) {
        engine::Log::Error("{0}: the topic file does not read and is skipped: {1}", handler.FeedName(),
                           exception.what());
    }
}

} // namespace

void TopicReaders::Start(std::shared_ptr<FeedHandler::IFeedHandler<>> handler, std::string text,
                         bool keyframeFiles) {
    if (!handler || text.empty()) return;
    ++running_;
    threads_.emplace_back([this, handler = std::move(handler), text = std::move(text), keyframeFiles] {
        Read(*handler, text, keyframeFiles);
        --running_;
    });
}

} // namespace StreamFeeds::Negotiation
