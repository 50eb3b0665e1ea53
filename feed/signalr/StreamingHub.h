// The proxy of the hub "Streaming" on one hub connection: the client method "feed" as the Feed event,
// and the server method "Subscribe" as a wait object.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/net/signalr/HubConnection.h"

#include <boost/json/value.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StreamFeeds {

// The result of one server call: keepWaiting until it completed.
template <class T> class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate)
        : predicate_(std::move(predicate)) {}
    bool keepWaiting() const { return !predicate_(); }

    std::optional<T> Result;
    std::string Error;

private:
    std::function<bool()> predicate_;
};

class StreamingHub {
public:
    static constexpr const char* HubName = "Streaming";

    explicit StreamingHub(engine::net::signalr::HubConnection& connection);

    std::shared_ptr<WaitUntil<boost::json::value>> Subscribe(const std::vector<std::string>& channels);

    // data, topic name, timestamp (UTC).
    engine::Event<const boost::json::value&, const std::string&, engine::DateTime> Feed;

private:
    void OnFeed(const boost::json::array& arguments);

    engine::net::signalr::HubConnection& connection_;
};

} // namespace StreamFeeds
