/*
 * Puts one socket object in front of two implementations and picks between them by the URL's
 * scheme when Connect is called. Events from the inner socket pass through to the handlers set on
 * the outer one. One flag marks the end, whether by Close, a lost connection or an unusable URL,
 * and later calls then do nothing.
 */
#include "engine/net/WebSocket.h"

#include "engine/core/Uri.h"
#include "engine/net/WebSocketKinds.h"

#include <optional>
#include <vector>

namespace engine::net {

namespace {

// Opens a socket of the address's kind and relays its callbacks; what is sent before Connect goes first.
class SchemeWebSocket final : public WebSocket {
public:
    void Connect(const std::string& url, Options options) override {
        if (ended_) return;
        const std::optional<Uri> uri = Uri::TryCreate(url);
        if (uri && uri->Scheme() == "ws") socket_ = CreatePlainWebSocket();
        if (uri && uri->Scheme() == "wss") socket_ = CreateTlsWebSocket();
        if (!socket_) return Fail("not a ws or wss URL");
        // The outer handlers are looked up when an event fires, so one assigned after Connect
        // still receives it.
        socket_->onOpen = [this] {
            if (onOpen) onOpen();
        };
        socket_->onMessage = [this](std::string text) {
            if (onMessage) onMessage(std::move(text));
        };
        socket_->onClosed = [this](std::string reason, bool clean) { Fail(std::move(reason), clean); };
        for (auto& text : pending_)
            socket_->Send(std::move(text));
        pending_.clear();
        socket_->Connect(url, std::move(options));
    }
    void Send(std::string text) override {
        if (ended_) return;
        if (socket_)
            socket_->Send(std::move(text));
        else
            pending_.push_back(std::move(text));
    }
    void Close() override {
        ended_ = true;
        onOpen = nullptr;
        onMessage = nullptr;
        onClosed = nullptr;
        if (socket_) socket_->Close();
    }
    bool isOpen() const override { return socket_ && socket_->isOpen(); }

private:
    // Sets the flag and moves onClosed out before calling it, so the handler runs at most once
    // even if it calls Close itself. No member is touched after the call.
    void Fail(std::string reason, bool clean = false) {
        if (ended_) return;
        ended_ = true;
        auto closed = std::move(onClosed);
        onOpen = nullptr;
        onMessage = nullptr;
        if (closed) closed(std::move(reason), clean);
    }

    std::unique_ptr<WebSocket> socket_;
    std::vector<std::string> pending_;
    bool ended_ = false;
};

} // namespace

std::unique_ptr<WebSocket> WebSocket::Create() {
    return std::make_unique<SchemeWebSocket>();
}

} // namespace engine::net
