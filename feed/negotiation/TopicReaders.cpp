#include "feed/negotiation/TopicReaders.h"

#include <algorithm>

namespace StreamFeeds::Negotiation {

TopicReaders::~TopicReaders() {
    // A stream may outlive the readers in a request still letting go of it; its thread does not.
    for (const auto& stream : streams_)
        stream->Stop();
}

std::shared_ptr<TopicStream> TopicReaders::Open(std::shared_ptr<FeedHandler::IFeedHandler<>> handler,
                                                bool keyframeFiles) {
    return streams_.emplace_back(std::make_shared<TopicStream>(std::move(handler), keyframeFiles));
}

bool TopicReaders::Done() const {
    return std::all_of(streams_.begin(), streams_.end(), [](const auto& stream) { return stream->Done(); });
}

} // namespace StreamFeeds::Negotiation
