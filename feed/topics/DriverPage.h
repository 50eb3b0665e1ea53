// State of the "TimingData" topic, common to the three session types' page classes.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/DriverLine.h"

#include <boost/describe/class.hpp>
#include <memory>

namespace StreamFeeds {

class DriverPage {
public:
    using LineMap = StreamLibrary::Dictionary<std::shared_ptr<DriverLine>>;

    virtual ~DriverPage() = default;

    // The page's lines typed by the base line class: the same map as the page class's own Lines.
    virtual LineMap& GetLines() = 0;
    const LineMap& GetLines() const { return const_cast<DriverPage*>(this)->GetLines(); }

    bool Withheld = false;

    BOOST_DESCRIBE_CLASS(DriverPage, (), (Withheld), (), ())
};

} // namespace StreamFeeds
