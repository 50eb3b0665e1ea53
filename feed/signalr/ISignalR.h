// The streaming connection as the feed service sees it: connect with the session's query string and
// token, subscribe, and hear keyframes, deltas and errors.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <boost/json/value.hpp>
#include <string>
#include <vector>

namespace StreamFeeds {

class ISignalR {
public:
    virtual ~ISignalR() = default;

    virtual ISignalR& Connect(std::string url, std::string queryString, std::vector<std::string> channels,
                              std::string authorizationToken, float delay) = 0;
    virtual ISignalR& Connect() = 0;
    virtual ISignalR& Connect(float delay) = 0;
    virtual ISignalR& Reconnect(float delay) = 0;
    virtual ISignalR& Disconnect() = 0;

    engine::Event<const std::string&> OnError;
    engine::Event<const boost::json::value&> OnKeyframe;
    engine::Event<const boost::json::value&, const std::string&, engine::DateTime> OnDelta;
};

} // namespace StreamFeeds
