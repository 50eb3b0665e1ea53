/*
 * Walks the query string from front to back and hands each name and value to the hub connection in
 * the order found.
 */
#include "feed/signalr/SignalRQueryString.h"

#include "engine/net/UrlText.h"

namespace StreamFeeds {

void SignalRQueryString::AddQueryStringToConnection(engine::net::signalr::HubConnection& connection,
                                                    std::string_view queryString) {
    // With "a=1&b&c=x=y" this adds a with 1 and c with x=y; a trailing "&" leaves nothing over and
    // ends the loop.
    while (!queryString.empty()) {
        std::size_t end = queryString.find('&');
        std::string_view part = queryString.substr(0, end);
        std::size_t equals = part.find('=');
        if (equals != std::string_view::npos)
            connection.AddQueryParameter(engine::net::PercentDecode(part.substr(0, equals)),
                                         engine::net::PercentDecode(part.substr(equals + 1)));
        if (end == std::string_view::npos) break;
        queryString.remove_prefix(end + 1);
    }
}

} // namespace StreamFeeds
