// A car's row of the qualifying timing page, with one set of values per qualifying part.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/DriverLine.h"
#include "feed/topics/DriverLineBest.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace StreamFeeds {

class DriverQualifyingLine : public DriverLine {
public:
    class Stat {
    public:
        std::string TimeDiffToFastest;
        std::string TimeDifftoPositionAhead; // the feed spells this key with a lower-case "to"

        BOOST_DESCRIBE_CLASS(Stat, (), (TimeDiffToFastest, TimeDifftoPositionAhead), (), ())
    };

    DriverQualifyingLine();

    StreamLibrary::Array<std::shared_ptr<Stat>> Stats; // one per qualifying part
    bool KnockedOut = false;
    bool Cutoff = false;
    StreamLibrary::Array<std::shared_ptr<DriverLineBest>> BestLapTimes; // best lap of each part

    BOOST_DESCRIBE_CLASS(DriverQualifyingLine, (DriverLine), (Stats, KnockedOut, Cutoff, BestLapTimes), (),
                         ())
};

} // namespace StreamFeeds
