// Model of the "TyreStintSeries" topic, which the module does not subscribe.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/TyreStint.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string_view>

namespace StreamFeeds {

class TyreStintSeries {
public:
    static constexpr std::string_view FeedNameAttribute = "TyreStintSeries";

    StreamLibrary::Dictionary<StreamLibrary::Array<std::shared_ptr<TyreStint>>> Stints; // by racing number

    BOOST_DESCRIBE_CLASS(TyreStintSeries, (), (Stints), (), ())
};

} // namespace StreamFeeds
