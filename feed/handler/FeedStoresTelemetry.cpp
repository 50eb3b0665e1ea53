// Car data and positions: the stores of these state classes compile here.
#include "feed/handler/FeedHandler.h"
#include "feed/topics/CarData.h"
#include "feed/topics/PositionSeries.h"
#include "feed/topics/TopicDiffs.h"

namespace FeedHandler {

template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::CarData>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::PositionSeries>(std::string);

} // namespace FeedHandler

// The delta engine for these states, declared extern in feed/topics/TopicDiffs.h.
TIMING_TOPIC_DIFF_INSTANCE(CarData)
TIMING_TOPIC_DIFF_INSTANCE(PositionSeries)
