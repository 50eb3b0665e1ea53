#include "feed/negotiation/TopicReaders.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "feed/negotiation/StatusFiles.h"

namespace StreamFeeds::Negotiation {

namespace {

void Read(FeedHandler::IFeedHandler<>& handler, std::string_view text, bool keyframeFiles) {
    try {
        if (keyframeFiles) {
            handler.AddKeyframe(engine::json::Parse(WithoutByteOrderMark(text)));
        } else {
            handler.Read(WithoutByteOrderMark(text));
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
