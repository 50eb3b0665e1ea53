/*
 * Builds the event's JSON in one string, passing the event name and each key and value through
 * WriteString, so only fixed punctuation is added raw; parameters keep their order, and an event
 * without parameters gives an empty array.
 */
#include "shell/analytics/AnalyticsLog.h"

#include "engine/json/Json.h"

namespace Korvane {

std::string AnalyticsLogJson(const AnalyticsLogDTO& log) {
    std::string out = "{\"eventName\":";
    engine::json::WriteString(out, log.eventName);
    out += ",\"parameters\":[";
    for (std::size_t i = 0; i < log.parameters.size(); ++i) {
        if (i) out += ',';
        out += "{\"key\":";
        engine::json::WriteString(out, log.parameters[i].key);
        out += ",\"value\":";
        engine::json::WriteString(out, log.parameters[i].value);
        out += '}';
    }
    out += "]}";
    return out;
}

} // namespace Korvane
