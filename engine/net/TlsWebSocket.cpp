// The WebSocket client over TLS (wss): the peer's certificate and host name are always verified.
#include "engine/net/BeastWebSocket.h"
#include "engine/net/WebSocketKinds.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine::net {

namespace beastsocket {

using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

template <> struct StreamKind<TlsStream> {
    static constexpr const char* Scheme = "wss";
    static constexpr int DefaultPort = 443;

    // The context is set up fully before the stream is built, because a stream takes over the
    // context's settings when it is created.
    void Emplace(std::optional<TlsStream>& stream, asio::io_context& io) {
        tls.emplace(asio::ssl::context::tls_client);
        tls->set_default_verify_paths();
        tls->set_verify_mode(asio::ssl::verify_peer);
        stream.emplace(io, *tls);
    }
    template <class Done> void Secure(TlsStream& stream, const std::string& host, Done done) {
        auto& tlsStream = stream.next_layer();
        // The server name travels in the first handshake message, so it must be set before the
        // handshake starts. On failure done runs at once and no handshake begins.
        if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), host.c_str()))
            return done(std::string("TLS: cannot set the server name"));
        // verify_peer alone checks only the certificate chain; this also matches the certificate
        // against host.
        tlsStream.set_verify_callback(asio::ssl::host_name_verification(host));
        // The handler keeps its own copy of done and reports later; an empty string means success.
        tlsStream.async_handshake(asio::ssl::stream_base::client, [done](beast::error_code error) {
            done(error ? "TLS: " + error.message() : std::string());
        });
    }

    std::optional<asio::ssl::context> tls; // outlives the stream, declared after it in the socket
};

} // namespace beastsocket

std::unique_ptr<WebSocket> CreateTlsWebSocket() {
    return std::make_unique<beastsocket::BeastWebSocket<beastsocket::TlsStream>>();
}

} // namespace engine::net
