// One topic of a session type: its wire name and the state class its store holds.
#pragma once

#include "feed/handler/Forward.h"

#include <memory>
#include <string>
#include <typeindex>

namespace FeedHandler {

struct FeedMapping {
    std::string Name;
    std::type_index Type;
    // Makes an empty store of Type for a feed name.
    std::shared_ptr<IFeedHandler<>> (*Create)(std::string feedName) = nullptr;
};

} // namespace FeedHandler
