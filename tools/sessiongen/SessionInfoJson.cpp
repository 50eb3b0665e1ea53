/*
 * Builds the JSON objects that identify a session and its meeting, straight from a SessionPlan.
 * SessionInfo joins the session's members to a meeting object, while SessionEntry and MeetingEntry
 * each give one half separately for the index.
 */
#include "tools/sessiongen/SessionInfoJson.h"

#include "tools/sessiongen/SessionPlan.h"

#include <boost/json.hpp>

namespace SessionGen {
namespace json = boost::json;

namespace {

json::object CountryOf(const SessionPlan& plan) {
    return {{"Key", plan.CountryKey}, {"Code", plan.CountryCode}, {"Name", plan.CountryName}};
}

json::object CircuitOf(const SessionPlan& plan) {
    return {{"Key", plan.CircuitKey}, {"ShortName", plan.CircuitShortName}};
}

} // namespace

json::object SessionEntry(const SessionPlan& plan) {
    json::object session{{"Key", plan.SessionKey}, {"Type", plan.Type}};
    // An absent number leaves the member out altogether instead of writing null; MakePlan sets one
    // for practice only.
    if (plan.Number) session["Number"] = *plan.Number;
    session["Name"] = plan.Name;
    session["StartDate"] = FormatLocal(plan.LocalStart);
    session["EndDate"] = FormatLocal(plan.LocalEnd);
    session["GmtOffset"] = FormatClock(plan.GmtOffset);
    session["Path"] = plan.Path;
    return session;
}

json::object MeetingEntry(const SessionPlan& plan) {
    return {{"Key", plan.MeetingKey},     {"Code", plan.MeetingCode},          {"Number", plan.Round},
            {"Location", plan.Location},  {"OfficialName", plan.OfficialName}, {"Name", plan.MeetingName},
            {"Country", CountryOf(plan)}, {"Circuit", CircuitOf(plan)}};
}

json::object SessionInfo(const SessionPlan& plan) {
    json::object meeting{
        {"Key", plan.MeetingKey},    {"Name", plan.MeetingName},   {"OfficialName", plan.OfficialName},
        {"Location", plan.Location}, {"Country", CountryOf(plan)}, {"Circuit", CircuitOf(plan)}};
    json::object info{{"Meeting", std::move(meeting)}};
    // SessionEntry's members land at the top level, beside "Meeting". None of them has that key,
    // so the nested object is not overwritten.
    for (auto& member : SessionEntry(plan))
        info[member.key()] = member.value();
    return info;
}

} // namespace SessionGen
