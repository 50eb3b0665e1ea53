// A live-blog component has started: the page's live blog shows in it from now on.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

namespace Korvane {

class LiveBlogComponent;

class ActiveLiveBlogMessage : public Messaging::MessageOf<ActiveLiveBlogMessage> {
public:
    auto SetBlog(LiveBlogComponent* value) { return Set(Blog, value); }
    LiveBlogComponent* Blog = nullptr;
};

} // namespace Korvane
