// The session, clock, messages and media: the stores of these state classes compile here.
#include "feed/handler/FeedHandler.h"
#include "feed/topics/AudioStreams.h"
#include "feed/topics/ContentStreams.h"
#include "feed/topics/ExtrapolatedClock.h"
#include "feed/topics/Heartbeat.h"
#include "feed/topics/LapCount.h"
#include "feed/topics/RaceControlMessages.h"
#include "feed/topics/SessionDataSeries.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/SessionStatus.h"
#include "feed/topics/TeamRadio.h"
#include "feed/topics/TopicDiffs.h"
#include "feed/topics/TrackStatus.h"
#include "feed/topics/WeatherData.h"

namespace FeedHandler {

// An explicit instantiation emits the function's code in this object file. A state class that has
// none in any source leaves callers that see only the declaration in FeedStoreMaker.h with an
// unresolved symbol at link time. Each class may be instantiated this way only once in the
// program, so moving one to another FeedStores source means removing its line here.
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::Heartbeat>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::AudioStreams>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::ExtrapolatedClock>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::RaceControlMessages>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::SessionInfo>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::SessionStatus>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::TeamRadio>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::TrackStatus>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::WeatherData>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::ContentStreams>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::SessionDataSeries>(std::string);
// A further state class in this group takes three entries: the include of its header, a line like
// these, and a TIMING_TOPIC_DIFF_INSTANCE line below, because the delta engine is declared extern
// and so is not instantiated on use. These lines have to stay inside the template's namespace,
// while the macro lines stand outside it.
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::LapCount>(std::string);

} // namespace FeedHandler

// The delta engine for these states, declared extern in feed/topics/TopicDiffs.h.
TIMING_TOPIC_DIFF_INSTANCE(Heartbeat)
TIMING_TOPIC_DIFF_INSTANCE(AudioStreams)
TIMING_TOPIC_DIFF_INSTANCE(ExtrapolatedClock)
TIMING_TOPIC_DIFF_INSTANCE(RaceControlMessages)
TIMING_TOPIC_DIFF_INSTANCE(SessionInfo)
TIMING_TOPIC_DIFF_INSTANCE(SessionStatus)
TIMING_TOPIC_DIFF_INSTANCE(TeamRadio)
TIMING_TOPIC_DIFF_INSTANCE(TrackStatus)
TIMING_TOPIC_DIFF_INSTANCE(WeatherData)
TIMING_TOPIC_DIFF_INSTANCE(ContentStreams)
TIMING_TOPIC_DIFF_INSTANCE(SessionDataSeries)
TIMING_TOPIC_DIFF_INSTANCE(LapCount)
