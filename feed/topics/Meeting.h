// An event of the season index with its sessions.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/MeetingBase.h"
#include "feed/topics/Session.h"

#include <boost/describe/class.hpp>
#include <memory>

namespace StreamFeeds {

class Meeting : public MeetingBase {
public:
    StreamLibrary::Array<std::shared_ptr<Session>> Sessions;

    BOOST_DESCRIBE_CLASS(Meeting, (MeetingBase), (Sessions), (), ())
};

} // namespace StreamFeeds
