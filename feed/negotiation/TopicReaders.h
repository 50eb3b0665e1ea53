// Reads downloaded topic files into their stores on worker threads while the download goes on: each
// store locks its own appends, so topics read side by side. A text that does not read is logged and
// its topic skipped. Destroying the readers waits for the threads.
#pragma once

#include "feed/handler/IFeedHandler.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace StreamFeeds::Negotiation {

class TopicReaders {
public:
    // keyframeFiles: the text is one JSON document, stored as a keyframe at offset zero; else the
    // lines of a ".jsonStream" file.
    void Start(std::shared_ptr<FeedHandler::IFeedHandler<>> handler, std::string text, bool keyframeFiles);
    bool Done() const { return running_ == 0; }

private:
    std::atomic<int> running_ = 0;
    std::vector<std::jthread> threads_; // last: joined before the counter goes
};

} // namespace StreamFeeds::Negotiation
