// The session's identity in the feed's JSON: the "SessionInfo" topic and file, and the season index entry.
#pragma once

#include <boost/json/value.hpp>

namespace SessionGen {

struct SessionPlan;

boost::json::object SessionEntry(const SessionPlan& plan); // a season index session, without its meeting
boost::json::object MeetingEntry(const SessionPlan& plan); // a season index meeting, without sessions
boost::json::object SessionInfo(const SessionPlan& plan);  // session plus its meeting

} // namespace SessionGen
