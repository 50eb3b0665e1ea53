#pragma once
// A WebSocket client (ws and wss) for text messages. The player loop drives it in the completions phase,
// so its callbacks run on the main thread; TLS peers are always verified. After Close, or once the socket
// is destroyed, no callback runs. Main thread only.

#include "engine/net/HttpHeaders.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine::net {

class WebSocket {
public:
    struct Options {
        HttpHeaders headers; // sent with the upgrade request
        double connectTimeoutSeconds = 15;
        std::size_t maxMessageBytes = std::size_t(64) << 20;
    };

    static std::unique_ptr<WebSocket> Create();
    virtual ~WebSocket() = default;

    // Opens the socket: onOpen, then onMessage per text message; onClosed once when it ends (not after
    // Close): `clean` for a close handshake of the server, else `reason` names the failure.
    virtual void Connect(const std::string& url, Options options) = 0;
    virtual void Send(std::string text) = 0;
    // Sends a close frame when open and drops the socket; no callback runs afterwards.
    virtual void Close() = 0;
    virtual bool isOpen() const = 0;

    std::function<void()> onOpen;
    std::function<void(std::string)> onMessage;
    std::function<void(std::string reason, bool clean)> onClosed;
};

} // namespace engine::net
