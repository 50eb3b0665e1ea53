// The WebSocket client over plain TCP (ws).
#include "engine/net/BeastWebSocket.h"
#include "engine/net/WebSocketKinds.h"

namespace engine::net {

namespace beastsocket {

using PlainStream = websocket::stream<beast::tcp_stream>;

template <> struct StreamKind<PlainStream> {
    static constexpr const char* Scheme = "ws";
    static constexpr int DefaultPort = 80;

    // Builds the stream in place; an earlier one in the optional is destroyed first.
    void Emplace(std::optional<PlainStream>& stream, asio::io_context& io) { stream.emplace(io); }
    // Plain TCP needs no handshake, so done runs before this returns, with the empty string that
    // means success.
    template <class Done> void Secure(PlainStream&, const std::string&, Done done) { done(std::string()); }
};

} // namespace beastsocket

std::unique_ptr<WebSocket> CreatePlainWebSocket() {
    return std::make_unique<beastsocket::BeastWebSocket<beastsocket::PlainStream>>();
}

} // namespace engine::net
