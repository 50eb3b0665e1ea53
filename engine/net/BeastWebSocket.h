/*
 * Runs a WebSocket client as a chain of handlers on a private io_context: resolve, connect, the
 * kind's own securing step, then the WebSocket handshake. Once open, a read loop passes each
 * message to onMessage while a queue sends outgoing texts one after another. The handlers run when
 * the frame hook polls the context, or briefly inside Close. Errors from the steps meet in Fail,
 * which reports the end through onClosed; ended_ then stops the loops from going on.
 */
#pragma once
// The WebSocket client on Boost.Beast over one stream type: plain TCP or TLS. Only the two units that
// make a socket of each kind include it (PlainWebSocket.cpp, TlsWebSocket.cpp), so Beast's templates
// compile once a kind and both compile in parallel.

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Uri.h"
#include "engine/net/WebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>

namespace engine::net::beastsocket {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// What a stream kind adds: its context (TLS only) and the step between the TCP connection and the
// WebSocket handshake. Each kind's unit defines it.
template <class Stream> struct StreamKind;

// StreamKind<Stream> must offer Scheme, DefaultPort, Emplace to build the stream in place, and
// Secure to do the work between connect and handshake. The rest is the same for both kinds.
template <class Stream> class BeastWebSocket final : public WebSocket {
public:
    BeastWebSocket()
        : hook_(PlayerLoop::AddHook(FramePhase::Completions, [this] { Pump(); })) {}
    ~BeastWebSocket() override { Drop(); }

    void Connect(const std::string& url, Options options) override {
        options_ = std::move(options);
        std::optional<Uri> uri = Uri::TryCreate(url);
        // Each instance accepts just its own kind's scheme; a refusal reaches onClosed before
        // Connect returns.
        if (!uri || uri->Scheme() != StreamKind<Stream>::Scheme) return Fail("not a ws or wss URL");
        host_ = uri->Host();
        port_ = std::to_string(uri->Port() > 0 ? uri->Port() : StreamKind<Stream>::DefaultPort);
        target_ = uri->AbsolutePath().empty() ? "/" : uri->AbsolutePath();
        // The query is added as Uri gives it, so the target is the path, or "/" for an empty one,
        // with the query behind it.
        target_ += uri->Query();
        // The stream has to exist before the lookup starts: the handlers use it, and Pump polls
        // nothing without it.
        kind_.Emplace(stream_, io_);
        resolver_.async_resolve(
            host_, port_, [this](beast::error_code error, tcp::resolver::results_type results) {
                if (error) return Fail("resolve: " + error.message());
                auto& lowest = beast::get_lowest_layer(*stream_);
                // Set after the lookup, so slow name resolution does not use up the connect time.
                // A setting of 2.5 gives 2500 ms.
                lowest.expires_after(
                    std::chrono::milliseconds(static_cast<long>(options_.connectTimeoutSeconds * 1000)));
                lowest.async_connect(results, [this](beast::error_code error, const tcp::endpoint&) {
                    if (error) return Fail("connect: " + error.message());
                    // Secure answers through the callback: an empty text means go on, any other
                    // text is the reason passed to Fail.
                    kind_.Secure(*stream_, host_, [this](const std::string& failure) {
                        if (!failure.empty()) return Fail(failure);
                        Handshake();
                    });
                });
            });
    }

    void Send(std::string text) override {
        if (ended_) return;
        // Before the connection opens the text only waits here; the handshake handler starts the
        // queue.
        outgoing_.push_back(std::move(text));
        if (open_) WriteNext();
    }

    // Best effort: the close frame goes out on the next pumps; the socket is dropped with the object.
    void Close() override {
        if (ended_ && !stream_) return;
        const bool wasOpen = open_;
        ended_ = true;
        open_ = false;
        onOpen = nullptr;
        onMessage = nullptr;
        onClosed = nullptr;
        if (wasOpen) {
            stream_->async_close(websocket::close_code::normal, [](beast::error_code) {});
            io_.restart();
            io_.poll();
        }
    }

    bool isOpen() const override { return open_; }

private:
    void Handshake() {
        Stream& ws = *stream_;
        // The WebSocket timeouts set next replace the connect deadline, which would otherwise
        // still end the connection.
        beast::get_lowest_layer(ws).expires_never();
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws.read_message_max(options_.maxMessageBytes);
        ws.set_option(
            websocket::stream_base::decorator([headers = options_.headers](websocket::request_type& request) {
                for (const auto& [name, value] : headers.Fields())
                    request.set(name, value);
            }));
        ws.async_handshake(host_ + ":" + port_, target_, [this](beast::error_code error) {
            if (error) return Fail("handshake: " + error.message());
            open_ = true;
            if (onOpen) onOpen();
            // Close may have been called from onOpen, and then neither loop may start.
            if (ended_) return;
            ReadNext();
            WriteNext();
        });
    }

    void ReadNext() {
        stream_->async_read(buffer_, [this](beast::error_code error, std::size_t) {
            if (error == websocket::error::closed) return Fail("closed by the server", true);
            if (error) return Fail("read: " + error.message());
            std::string text = beast::buffers_to_string(buffer_.data());
            // Empties the buffer for the next message; async_read adds to what is already there.
            buffer_.consume(buffer_.size());
            if (onMessage) onMessage(std::move(text));
            if (!ended_) ReadNext();
        });
    }

    void WriteNext() {
        // One write at a time, and none before the handshake or after the end. The handler below
        // calls back here for the next text.
        if (writing_ || outgoing_.empty() || !open_) return;
        writing_ = true;
        stream_->text(true);
        // The string is not copied for the write, so it stays at the front of the queue until the
        // handler pops it.
        stream_->async_write(asio::buffer(outgoing_.front()), [this](beast::error_code error, std::size_t) {
            writing_ = false;
            if (error) return Fail("write: " + error.message());
            outgoing_.pop_front();
            WriteNext();
        });
    }

    void Pump() {
        if (!stream_) return;
        // The context stops when it has no work left and needs a restart before poll runs new
        // handlers.
        if (io_.stopped()) io_.restart();
        try {
            // An exception from a callback comes out of poll; it is logged here and does not reach
            // the frame loop.
            io_.poll();
        } catch (const std::exception& exception) {
            Log::LogException(exception);
        }
    }

    // Later errors find ended_ set and return, so aborted operations after the first failure are
    // not reported again.
    void Fail(const std::string& reason, bool clean = false) {
        if (ended_) return;
        ended_ = true;
        open_ = false;
        auto closed = std::move(onClosed);
        onOpen = nullptr;
        onMessage = nullptr;
        if (closed) closed(reason, clean);
    }

    // Closing the socket cancels its pending operations, but their handlers are not run: the hook
    // is gone and io_ is stopped.
    void Drop() {
        onOpen = nullptr;
        onMessage = nullptr;
        onClosed = nullptr;
        ended_ = true;
        hook_.Remove();
        resolver_.cancel();
        if (stream_) {
            beast::error_code ignored;
            beast::get_lowest_layer(*stream_).socket().close(ignored);
        }
        io_.stop();
        stream_.reset();
    }

    // Declared first, destroyed last: the stream and pending handlers go before it.
    asio::io_context io_;
    // Before stream_, so that whatever the stream was built from is destroyed after it.
    StreamKind<Stream> kind_;
    std::optional<Stream> stream_;
    tcp::resolver resolver_{io_};
    beast::flat_buffer buffer_;
    std::deque<std::string> outgoing_;
    std::string host_, port_, target_;
    Options options_;
    bool open_ = false;
    bool writing_ = false;
    bool ended_ = false;
    // Last, so the state that Pump uses is built before the hook can call it.
    PlayerLoop::Hook hook_;
};

} // namespace engine::net::beastsocket
