// "TimingData" of a qualifying session, with the entries and cut-off of each part.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/DriverPage.h"
#include "feed/topics/DriverQualifyingLine.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace StreamFeeds {

class DriverQualifyingPage : public DriverPage {
public:
    static constexpr std::string_view FeedNameAttribute = "TimingData-Qualifying";
    // Qualifying parts; sizes the per-part arrays of the page and its lines. Never from the feed.
    static constexpr std::size_t NumberOfSessions = 3;

    using DriverPage::GetLines;
    LineMap& GetLines() override { return Lines; }

    StreamLibrary::WrappedDictionary<DriverLine, DriverQualifyingLine> Lines;
    StreamLibrary::Array<int32_t> NoEntries = StreamLibrary::Array<int32_t>(NumberOfSessions); // entries of each part
    int32_t SessionPart = 0;                 // counted from 1
    std::string CutOffTime;
    std::string CutOffPercentage;

    BOOST_DESCRIBE_CLASS(DriverQualifyingPage, (DriverPage),
                         (Lines, NoEntries, SessionPart, CutOffTime, CutOffPercentage), (), ())
};

} // namespace StreamFeeds
