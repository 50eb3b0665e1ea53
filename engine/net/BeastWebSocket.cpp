// The WebSocket client on Boost.Beast: the only file of the client side that includes Beast.
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Uri.h"
#include "engine/net/WebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <variant>

namespace engine::net {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Connect starts a chain of asynchronous steps: resolve, TCP connect, a TLS handshake for wss,
// then the WebSocket handshake, after which a read loop and a write queue run side by side.
// Handlers run only while io_ is polled, by Pump from the frame hook or by Close. A failed step
// ends in Fail. ended_ is not set back to false, so an object serves one connection.
class BeastWebSocket final : public WebSocket {
public:
    BeastWebSocket()
        : hook_(PlayerLoop::AddHook(FramePhase::Completions, [this] { Pump(); })) {}
    ~BeastWebSocket() override { Drop(); }

    void Connect(const std::string& url, Options options) override;
    void Send(std::string text) override;
    void Close() override;
    bool isOpen() const override { return open_; }

private:
    // S must be the type Connect put into stream_, which secure_ records; std::get throws for the
    // other one.
    template <class S> S& Stream() { return std::get<S>(*stream_); }
    void Pump();
    void Fail(const std::string& reason, bool clean = false);
    void Drop();

    template <class S> void Start();
    template <class S> void Handshake();
    template <class S> void ReadNext();
    template <class S> void WriteNext();
    void ReadAny();
    void WriteAny();

    // Declared first, destroyed last: the streams and pending handlers go before it.
    asio::io_context io_;
    // Filled only for wss. It comes before stream_, which is built from it, so that it is
    // destroyed after it.
    std::optional<asio::ssl::context> tls_;
    std::optional<std::variant<PlainStream, TlsStream>> stream_;
    tcp::resolver resolver_{io_};
    beast::flat_buffer buffer_;
    // While writing_ is true the front is the message being sent; it leaves the queue only once
    // its write has succeeded.
    std::deque<std::string> outgoing_;
    std::string host_, port_, target_;
    Options options_;
    bool secure_ = false;
    bool open_ = false;
    bool writing_ = false;
    bool ended_ = false;
    PlayerLoop::Hook hook_;
};

void BeastWebSocket::Connect(const std::string& url, Options options) {
    options_ = std::move(options);
    std::optional<Uri> uri = Uri::TryCreate(url);
    // Fail calls onClosed from inside Connect here, so the callbacks have to be set before
    // Connect.
    if (!uri || (uri->Scheme() != "ws" && uri->Scheme() != "wss")) return Fail("not a ws or wss URL");
    secure_ = uri->Scheme() == "wss";
    host_ = uri->Host();
    // A port that is not above zero gives way to the scheme's default: 443 for wss, 80 for ws.
    port_ = std::to_string(uri->Port() > 0 ? uri->Port() : (secure_ ? 443 : 80));
    target_ = uri->AbsolutePath().empty() ? "/" : uri->AbsolutePath();
    target_ += uri->Query();
    if (secure_) {
        tls_.emplace(asio::ssl::context::tls_client);
        tls_->set_default_verify_paths();
        // Makes the handshake fail on a certificate chain that does not verify; the host name is
        // checked separately, in Start.
        tls_->set_verify_mode(asio::ssl::verify_peer);
        stream_.emplace(std::in_place_type<TlsStream>, io_, *tls_);
    } else {
        stream_.emplace(std::in_place_type<PlainStream>, io_);
    }
    resolver_.async_resolve(
        host_, port_, [this](beast::error_code error, tcp::resolver::results_type results) {
            if (error) return Fail("resolve: " + error.message());
            auto connected = [this](beast::error_code error, const tcp::endpoint&) {
                if (error) return Fail("connect: " + error.message());
                secure_ ? Start<TlsStream>() : Start<PlainStream>();
            };
            // The time counts from the end of the name lookup, 1.5 seconds becoming 1500 ms. It
            // also covers the TLS handshake, until Handshake lifts it.
            auto timeout =
                std::chrono::milliseconds(static_cast<long>(options_.connectTimeoutSeconds * 1000));
            if (secure_) {
                beast::get_lowest_layer(Stream<TlsStream>()).expires_after(timeout);
                beast::get_lowest_layer(Stream<TlsStream>()).async_connect(results, connected);
            } else {
                beast::get_lowest_layer(Stream<PlainStream>()).expires_after(timeout);
                beast::get_lowest_layer(Stream<PlainStream>()).async_connect(results, connected);
            }
        });
}

template <class S> void BeastWebSocket::Start() {
    if constexpr (std::is_same_v<S, TlsStream>) {
        auto& tlsStream = Stream<TlsStream>().next_layer();
        // The name goes out in the TLS hello (SNI), so a server with several hosts can choose the
        // matching certificate.
        if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), host_.c_str()))
            return Fail("TLS: cannot set the server name");
        // Chain verification alone would accept a valid certificate of another host; this ties it
        // to host_.
        tlsStream.set_verify_callback(asio::ssl::host_name_verification(host_));
        tlsStream.async_handshake(asio::ssl::stream_base::client, [this](beast::error_code error) {
            if (error) return Fail("TLS: " + error.message());
            Handshake<TlsStream>();
        });
    } else {
        Handshake<PlainStream>();
    }
}

template <class S> void BeastWebSocket::Handshake() {
    S& ws = Stream<S>();
    // The TCP stream's deadline has to be off before the WebSocket stream's own timeouts take
    // over, or it would cut the open connection when it ran out.
    beast::get_lowest_layer(ws).expires_never();
    ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    ws.read_message_max(options_.maxMessageBytes);
    ws.set_option(
        websocket::stream_base::decorator([headers = options_.headers](websocket::request_type& request) {
            for (const auto& [name, value] : headers.Fields())
                request.set(name, value);
        }));
    std::string hostField = host_ + ":" + port_;
    ws.async_handshake(hostField, target_, [this](beast::error_code error) {
        if (error) return Fail("handshake: " + error.message());
        open_ = true;
        if (onOpen) onOpen();
        // onOpen may have called Close; no read may start then.
        if (ended_) return;
        ReadAny();
        // Starts on the messages that Send queued before the connection was open.
        WriteAny();
    });
}

void BeastWebSocket::ReadAny() {
    secure_ ? ReadNext<TlsStream>() : ReadNext<PlainStream>();
}
void BeastWebSocket::WriteAny() {
    secure_ ? WriteNext<TlsStream>() : WriteNext<PlainStream>();
}

template <class S> void BeastWebSocket::ReadNext() {
    Stream<S>().async_read(buffer_, [this](beast::error_code error, std::size_t) {
        // A close handshake from the other side is the one ending reported as clean; other read
        // errors are not.
        if (error == websocket::error::closed) return Fail("closed by the server", true);
        if (error) return Fail("read: " + error.message());
        std::string text = beast::buffers_to_string(buffer_.data());
        // Reads append to buffer_, so without this the next message would begin with the text of
        // this one.
        buffer_.consume(buffer_.size());
        if (onMessage) onMessage(std::move(text));
        if (!ended_) ReadNext<S>();
    });
}

// A stream takes one write at a time, so writing_ turns further calls away and each finished write
// starts the next. With three messages queued, one call sends the first and the handlers send the
// other two in turn.
template <class S> void BeastWebSocket::WriteNext() {
    if (writing_ || outgoing_.empty() || !open_) return;
    writing_ = true;
    Stream<S>().text(true);
    // asio::buffer only points at the front string, which must stay put until the write ends;
    // push_back on a deque does not move existing elements.
    Stream<S>().async_write(asio::buffer(outgoing_.front()), [this](beast::error_code error, std::size_t) {
        writing_ = false;
        if (error) return Fail("write: " + error.message());
        outgoing_.pop_front();
        WriteNext<S>();
    });
}

void BeastWebSocket::Send(std::string text) {
    if (ended_) return;
    outgoing_.push_back(std::move(text));
    if (open_) WriteAny();
}

void BeastWebSocket::Pump() {
    if (!stream_ || io_.stopped()) {
        if (!stream_) return;
        // A context that ran out of work is stopped, and poll would run nothing more without a
        // restart.
        io_.restart();
    }
    try {
        io_.poll();
    } catch (const std::exception& exception) {
        Log::LogException(exception);
    }
}

// The first ending wins. The state is set and onClosed moved out before it is called, so the
// callback already sees a closed socket and is called once at most.
void BeastWebSocket::Fail(const std::string& reason, bool clean) {
    if (ended_) return;
    ended_ = true;
    open_ = false;
    auto closed = std::move(onClosed);
    onOpen = nullptr;
    onMessage = nullptr;
    if (closed) closed(reason, clean);
}

// Clears onClosed too, so a caller that closes the socket itself gets no report of it.
void BeastWebSocket::Close() {
    if (ended_ && !stream_) return;
    bool wasOpen = open_;
    ended_ = true;
    open_ = false;
    onOpen = nullptr;
    onMessage = nullptr;
    onClosed = nullptr;
    if (wasOpen) {
        // Best effort: the close frame goes out on the next pumps; the socket is dropped with the object.
        auto done = [](beast::error_code) {};
        if (secure_)
            Stream<TlsStream>().async_close(websocket::close_code::normal, done);
        else
            Stream<PlainStream>().async_close(websocket::close_code::normal, done);
        io_.restart();
        io_.poll();
    }
}

// The hook goes first so that Pump is not called again; handlers still queued are then destroyed
// with io_ instead of run.
void BeastWebSocket::Drop() {
    onOpen = nullptr;
    onMessage = nullptr;
    onClosed = nullptr;
    ended_ = true;
    hook_.Remove();
    resolver_.cancel();
    if (stream_) {
        beast::error_code ignored;
        if (secure_)
            beast::get_lowest_layer(Stream<TlsStream>()).socket().close(ignored);
        else
            beast::get_lowest_layer(Stream<PlainStream>()).socket().close(ignored);
    }
    io_.stop();
    stream_.reset();
}

} // namespace

std::unique_ptr<WebSocket> WebSocket::Create() {
    return std::make_unique<BeastWebSocket>();
}

} // namespace engine::net
