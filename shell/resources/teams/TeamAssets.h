// The authored season assets: one per season ("team-<year>"), listing its teams with their logo and car
// pictures and their drivers with the name of each driver's headshot sprite.
#pragma once

#include "shell/assets/DataAsset.h"
#include "shell/assets/SpriteAsset.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

class DriverAsset : public DataAsset {
public:
    std::string DriverName;
    std::string RacingNumber;
    std::string TLA;
    // Part of the catalogue key of the driver's sprite under "driverimage".
    std::string headshotName;

    BOOST_DESCRIBE_CLASS(DriverAsset, (DataAsset), (DriverName, RacingNumber, TLA, headshotName), (), ())
};

class TeamAsset : public DataAsset {
public:
    std::string TeamName;
    std::shared_ptr<engine::Sprite> TeamLogo;
    std::shared_ptr<engine::Sprite> TeamCar;
    std::vector<std::shared_ptr<DriverAsset>> Drivers;

    BOOST_DESCRIBE_CLASS(TeamAsset, (DataAsset), (TeamName, TeamLogo, TeamCar, Drivers), (), ())
};

class SeasonTeamsAssets : public DataAsset {
public:
    std::vector<std::shared_ptr<TeamAsset>> Teams;

    BOOST_DESCRIBE_CLASS(SeasonTeamsAssets, (DataAsset), (Teams), (), ())
};

} // namespace Korvane
