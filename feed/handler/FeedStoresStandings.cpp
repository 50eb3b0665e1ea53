// Tyres, statistics, drivers and the championship: the stores of these state classes compile here.
#include "feed/handler/FeedHandler.h"
#include "feed/topics/ChampionshipPoints.h"
#include "feed/topics/DriverList.h"
#include "feed/topics/TimingAppData.h"
#include "feed/topics/TimingStats.h"
#include "feed/topics/TopicDiffs.h"

namespace FeedHandler {

template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::TimingAppData>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::TimingStats>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::DriverList>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::ChampionshipPoints>(std::string);

} // namespace FeedHandler

// The delta engine for these states, declared extern in feed/topics/TopicDiffs.h.
TIMING_TOPIC_DIFF_INSTANCE(TimingAppData)
TIMING_TOPIC_DIFF_INSTANCE(TimingStats)
TIMING_TOPIC_DIFF_INSTANCE(DriverList)
TIMING_TOPIC_DIFF_INSTANCE(ChampionshipPoints)
