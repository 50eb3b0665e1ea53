// The timing pages: the stores of these state classes compile here.
#include "feed/handler/FeedHandler.h"
#include "feed/topics/DriverPracticePage.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "feed/topics/DriverRacePage.h"

namespace FeedHandler {

template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::DriverPracticePage>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::DriverQualifyingPage>(std::string);
template std::shared_ptr<IFeedHandler<>> MakeFeedStore<StreamFeeds::DriverRacePage>(std::string);

} // namespace FeedHandler
