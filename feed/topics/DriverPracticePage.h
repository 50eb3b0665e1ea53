// "TimingData" of a practice session.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/DriverPage.h"
#include "feed/topics/DriverPracticeLine.h"

#include <boost/describe/class.hpp>

namespace StreamFeeds {

class DriverPracticePage : public DriverPage {
public:
    using DriverPage::GetLines;
    // Returns a reference into the page, so edits through it change Lines, and it must not outlive
    // the page.
    LineMap& GetLines() override { return Lines; }

    StreamLibrary::WrappedDictionary<DriverLine, DriverPracticeLine> Lines;

    // Listing DriverPage as a base keeps Withheld reachable through the description.
    BOOST_DESCRIBE_CLASS(DriverPracticePage, (DriverPage), (Lines), (), ())
};

} // namespace StreamFeeds
