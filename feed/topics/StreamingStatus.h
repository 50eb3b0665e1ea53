// Content of "StreamingStatus.json": whether live data is on offer.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

class StreamingStatus {
public:
    enum class StatusEnum : int32_t { Unknown = 0, Available = 1, Offline = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(StatusEnum, Unknown, Available, Offline)

    StatusEnum Status = StatusEnum::Unknown;

    BOOST_DESCRIBE_CLASS(StreamingStatus, (), (Status), (), ())
};

} // namespace StreamFeeds
