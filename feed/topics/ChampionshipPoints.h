// State of the race-only "ChampionshipPrediction" topic.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/Notifier.h"
#include "feed/topics/Points.h"

#include <boost/describe/class.hpp>
#include <memory>

namespace StreamFeeds {

class ChampionshipPoints : public Notifier {
public:
    StreamLibrary::Dictionary<std::shared_ptr<DriverPoints>> Drivers; // by racing number
    StreamLibrary::Dictionary<std::shared_ptr<TeamPoints>> Teams;     // by team name

    BOOST_DESCRIBE_CLASS(ChampionshipPoints, (Notifier), (Drivers, Teams), (), ())
};

} // namespace StreamFeeds
