// Championship standing and prediction of a driver or a team.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace StreamFeeds {

// Holds current and predicted place and points as plain numbers that start at zero, so a position
// of 0 cannot be told from one never set.
class Points {
public:
    int32_t CurrentPosition = 0;
    int32_t PredictedPosition = 0;
    float CurrentPoints = 0;
    float PredictedPoints = 0;

    BOOST_DESCRIBE_CLASS(Points, (), (CurrentPosition, PredictedPosition, CurrentPoints, PredictedPoints), (),
                         ())
};

class DriverPoints : public Points {
public:
    std::string RacingNumber;

    // Naming Points as the base lets reflection reach the inherited fields; without it only
    // RacingNumber would be described.
    BOOST_DESCRIBE_CLASS(DriverPoints, (Points), (RacingNumber), (), ())
};

class TeamPoints : public Points {
public:
    std::string TeamName;

    BOOST_DESCRIBE_CLASS(TeamPoints, (Points), (TeamName), (), ())
};

} // namespace StreamFeeds
