// Content of "ArchiveStatus.json": whether a session's archive files are complete.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

class ArchiveStatus {
public:
    enum class StatusEnum : int32_t { Unknown = 0, Generating = 1, Complete = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(StatusEnum, Unknown, Generating, Complete)

    StatusEnum Status = StatusEnum::Unknown;

    BOOST_DESCRIBE_CLASS(ArchiveStatus, (), (Status), (), ())
};

} // namespace StreamFeeds
