// Adds the session's query string to a hub connection as name and value pairs.
#pragma once

#include "engine/net/signalr/HubConnection.h"

#include <string_view>

namespace StreamFeeds {

class SignalRQueryString {
public:
    // Splits on "&" and each part on its first "="; a part without "=" is skipped. Pairs the host
    // already percent-encoded are decoded first, so that the connection encodes each exactly once.
    static void AddQueryStringToConnection(engine::net::signalr::HubConnection& connection,
                                           std::string_view queryString);
};

} // namespace StreamFeeds
