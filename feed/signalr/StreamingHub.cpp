/*
 * Turns the hub connection's raw JSON calls into a typed event and a pollable result. Incoming
 * feed calls are checked and their time brought to UTC before listeners see them; an outgoing
 * subscription returns at once with an object that the caller polls until the server has answered.
 */
#include "feed/signalr/StreamingHub.h"

#include "engine/core/Log.h"

namespace StreamFeeds {

StreamingHub::StreamingHub(engine::net::signalr::HubConnection& connection)
    : connection_(connection) {
    connection_.On("feed", [this](const boost::json::array& arguments) { OnFeed(arguments); });
}

void StreamingHub::OnFeed(const boost::json::array& arguments) {
    // The call carries topic, data and time in that order, and further arguments are ignored. The
    // data is not checked, so listeners must cope with any JSON value.
    if (arguments.size() < 3 || !arguments[0].is_string() || !arguments[2].is_string()) {
        engine::Log::Warning("StreamingHub: a feed call without topic, data and time was skipped");
        return;
    }
    engine::DateTime timestamp;
    if (!engine::DateTime::TryParseIso8601(arguments[2].get_string(), timestamp)) {
        engine::Log::Warning("StreamingHub: a feed call of {0} with an unreadable time was skipped",
                             std::string(arguments[0].get_string()));
        return;
    }
    if (timestamp.Kind() != engine::DateTimeKind::Utc) timestamp = timestamp.ToUniversalTime();
    Feed.Invoke(arguments[1], std::string(arguments[0].get_string()), timestamp);
}

std::shared_ptr<WaitUntil<boost::json::value>>
StreamingHub::Subscribe(const std::vector<std::string>& channels) {
    // The wait object and the reply callback share this flag, so a late reply can still set it
    // after the caller has dropped the wait object.
    auto completed = std::make_shared<bool>(false);
    auto wait = std::make_shared<WaitUntil<boost::json::value>>([completed] { return *completed; });
    boost::json::array names;
    for (const std::string& channel : channels)
        names.emplace_back(channel);
    std::weak_ptr<WaitUntil<boost::json::value>> weak = wait;
    // The names travel as one list argument: topics A and B go out as [["A","B"]], not as two
    // arguments.
    connection_.Invoke("Subscribe", boost::json::array{std::move(names)},
                       [weak, completed](const engine::net::signalr::HubResult& result) {
                           *completed = true;
                           auto target = weak.lock();
                           if (!target) return;
                           if (result.value) target->Result = *result.value;
                           target->Error = result.error;
                       });
    return wait;
}

} // namespace StreamFeeds
