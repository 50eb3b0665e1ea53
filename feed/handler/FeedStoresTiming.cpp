// The timing pages: the stores of these state classes compile here.
#include "feed/handler/FeedHandler.h"
#include "feed/topics/DriverPracticePage.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "feed/topics/DriverRacePage.h"
#include "feed/topics/TopicDiffs.h"

namespace FeedHandler {

template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::DriverPracticePage>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::DriverQualifyingPage>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::DriverRacePage>(std::string);

} // namespace FeedHandler

// The delta engine for these states, declared extern in feed/topics/TopicDiffs.h.
TIMING_TOPIC_DIFF_INSTANCE(DriverPracticePage)
TIMING_TOPIC_DIFF_INSTANCE(DriverQualifyingPage)
TIMING_TOPIC_DIFF_INSTANCE(DriverRacePage)
