// Makes the store of one state class, for the topic tables. Defined in FeedHandler.h and
// instantiated in the FeedStores*.cpp sources, so the delta engine's templates compile there only.
#pragma once

#include "feed/handler/Forward.h"

#include <memory>
#include <string>

namespace FeedHandler {

template <class T> std::shared_ptr<IFeedHandler<>> MakeFeedStore(std::string feedName);

} // namespace FeedHandler
