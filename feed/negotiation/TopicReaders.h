// The topic files of a download, each read into its store while it arrives (TopicStream.h): topics
// read side by side, each store locking its own appends. Destroying the readers stops every stream
// and waits for its thread.
#pragma once

#include "feed/handler/IFeedHandler.h"
#include "feed/negotiation/TopicStream.h"

#include <memory>
#include <vector>

namespace StreamFeeds::Negotiation {

class TopicReaders {
public:
    TopicReaders() = default;
    ~TopicReaders();
    TopicReaders(const TopicReaders&) = delete;
    TopicReaders& operator=(const TopicReaders&) = delete;

    // keyframeFiles: the text is one JSON document, stored as a keyframe at offset zero; else the
    // lines of a ".jsonStream" file.
    std::shared_ptr<TopicStream> Open(std::shared_ptr<FeedHandler::IFeedHandler<>> handler, bool keyframeFiles);
    // Every stream opened is read or dropped to its end.
    bool Done() const;

private:
    std::vector<std::shared_ptr<TopicStream>> streams_;
};

} // namespace StreamFeeds::Negotiation
