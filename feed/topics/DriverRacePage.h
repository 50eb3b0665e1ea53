// "TimingData" of a race.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/DriverPage.h"
#include "feed/topics/DriverRaceLine.h"

#include <boost/describe/class.hpp>

namespace StreamFeeds {

class DriverRacePage : public DriverPage {
public:
    using DriverPage::GetLines;
    // Lets code that knows only DriverPage reach race lines; a caller needing GapToLeader must
    // cast the DriverLine down.
    LineMap& GetLines() override { return Lines; }

    // Must remain usable as a LineMap, or GetLines cannot return it.
    StreamLibrary::WrappedDictionary<DriverLine, DriverRaceLine> Lines;

    BOOST_DESCRIBE_CLASS(DriverRacePage, (DriverPage), (Lines), (), ())
};

} // namespace StreamFeeds
