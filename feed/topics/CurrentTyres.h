// Model of the "CurrentTyres" topic, which the module does not subscribe.
#pragma once

#include "feed/library/Containers.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace StreamFeeds {

class CurrentTyres {
public:
    static constexpr std::string_view FeedNameAttribute = "CurrentTyres";

    class Tyre {
    public:
        std::string Compound;
        bool New = false;

        BOOST_DESCRIBE_CLASS(Tyre, (), (Compound, New), (), ())
    };

    StreamLibrary::Dictionary<std::shared_ptr<Tyre>> Tyres;

    BOOST_DESCRIBE_CLASS(CurrentTyres, (), (Tyres), (), ())
};

} // namespace StreamFeeds
