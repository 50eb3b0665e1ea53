// State of the "TeamRadio" topic: the published radio clips.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/library/Containers.h"
#include "feed/topics/Notifier.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace StreamFeeds {

class TeamRadio : public Notifier {
public:
    class Capture {
    public:
        engine::DateTime Utc;
        std::string RacingNumber;
        std::string Path; // clip path, relative to the session's folder address

        BOOST_DESCRIBE_CLASS(Capture, (), (Utc, RacingNumber, Path), (), ())
    };

    StreamLibrary::Array<std::shared_ptr<Capture>> Captures;

    BOOST_DESCRIBE_CLASS(TeamRadio, (Notifier), (Captures), (), ())
};

} // namespace StreamFeeds
