#pragma once
// A client of the classic SignalR hub protocol over HTTP with one hub: negotiate (with the protocol version
// check), WebSockets first and long polling as the fallback, the transport's init frame before start,
// results routed by their "I" first, keep-alive monitoring, send, poll, abort on stop. A started
// connection that drops, closes or goes quiet reconnects at once with the message cursor and groups
// token, and again every second, until the disconnect timeout. Every request passes the request-preparation hook of its type; a cookie jar is kept per
// connection. Every end that Stop did not ask for raises OnError before the state turns Closed.
//
// The player loop drives it (the HTTP client and the socket complete in the completions phase), so every
// callback and event runs on the main thread. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/PlayerLoop.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/HttpRequest.h"

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::net {
class WebSocket;
}

namespace engine::net::signalr {

enum class ConnectionState {
    Initial,
    Authenticating,
    Negotiating,
    Connecting,
    Connected,
    Reconnecting,
    Closed
};
enum class RequestType { Negotiate, Connect, Reconnect, Start, Poll, Send, Abort, Ping };
enum class TransportKind { Auto, WebSockets, LongPolling };

const char* ToString(ConnectionState state);

// The start of an error that is a definite refusal (HTTP 401 or 403): trying again cannot help.
inline constexpr std::string_view AccessRefused = "access refused";
bool IsAccessRefused(std::string_view error);

// The outcome of one hub call.
struct HubResult {
    bool completed = false;                  // a result or an error came
    std::optional<boost::json::value> value; // "R", absent when the hub method returned nothing
    std::string error;                       // "E", or the client's reason (connection lost, time-out)
};

class HubConnection {
public:
    using MethodHandler = std::function<void(const boost::json::array& arguments)>;
    using ResultHandler = std::function<void(const HubResult&)>;
    using PrepareRequest = std::function<void(RequestType, HttpHeaders&)>;

    HubConnection(std::string url, std::string hubName);
    ~HubConnection();
    HubConnection(const HubConnection&) = delete;
    HubConnection& operator=(const HubConnection&) = delete;

    // Adds a pair to every request's query. Names and values are percent-encoded once here; a pair named
    // like a protocol parameter is skipped with a warning.
    void AddQueryParameter(std::string name, std::string value);
    // The client method's handler (names match case-insensitively).
    void On(std::string method, MethodHandler handler);

    void Start(TransportKind transport = TransportKind::Auto);
    // Ends the connection (abort sent when connected); no error is raised.
    void Stop();
    // Calls a hub method; `done` runs once with the result, or with an error when the connection drops
    // or no answer comes within `timeoutSeconds` (0: none).
    void Invoke(std::string method, boost::json::array arguments, ResultHandler done,
                double timeoutSeconds = 0);

    ConnectionState state() const { return state_; }
    TransportKind transport() const { return transport_; }
    const std::string& connectionId() const { return connectionId_; }

    PrepareRequest prepareRequest;
    // The clock the time-outs run on: real time, or a test's simulated one.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
    Event<ConnectionState, ConnectionState> OnStateChanged; // old, new
    Event<std::string> OnError;

private:
    struct Negotiation {
        std::string connectionToken;
        double keepAliveTimeout = 0; // 0: none
        double disconnectTimeout = 30;
        double connectionTimeout = 110;
        double transportConnectTimeout = 5;
        bool tryWebSockets = true;
    };
    using Clock = std::chrono::steady_clock;
    struct PendingCall {
        ResultHandler done;
        std::optional<Clock::time_point> deadline;
    };

    void SetState(ConnectionState state);
    void Fail(const std::string& reason);
    void Negotiate();
    void OnNegotiated(HttpRequest& request);
    void ConnectWebSocket(bool reconnect);
    void ConnectLongPolling(bool reconnect);
    void Poll();
    void SendStart();
    void OnTransportInitialised();
    void OnTransportLost(const std::string& reason);
    void StartReconnect(const std::string& reason);
    void Reconnect();
    void DispatchBuffered();
    void Receive(std::string_view text);
    void ProcessFrame(const boost::json::object& frame);
    void DispatchMessage(const boost::json::value& message);
    void RouteResult(const boost::json::object& result);
    void SendText(std::string text);
    void Tick();
    void FailPendingCalls(const std::string& reason);
    void ReleaseSocket();

    std::string Url(std::string_view command, bool transportParameter, bool cursor) const;
    std::shared_ptr<HttpRequest> Request(std::shared_ptr<HttpRequest> request, RequestType type);
    void StoreCookies(const HttpRequest& request);
    void Watch(std::shared_ptr<HttpRequest> request, std::function<void(HttpRequest&)> done);

    std::string url_;
    std::string hubName_;
    std::vector<std::pair<std::string, std::string>> query_; // encoded
    std::map<std::string, MethodHandler> handlers_;          // lower-case names
    std::map<std::string, std::string> cookies_;
    Negotiation negotiation_;
    std::string connectionId_;
    std::string cursor_;
    std::string groupsToken_;
    ConnectionState state_ = ConnectionState::Initial;
    TransportKind requested_ = TransportKind::Auto;
    TransportKind transport_ = TransportKind::Auto;
    std::unique_ptr<WebSocket> socket_;
    std::vector<std::unique_ptr<WebSocket>> retired_;
    std::vector<std::shared_ptr<HttpRequest>> requests_;
    std::unordered_map<std::string, PendingCall> calls_;
    std::vector<boost::json::value> buffered_; // messages before Connected
    long nextCallId_ = 0;
    std::uint64_t generation_ = 0; // bumped on every transport change; stale callbacks compare it
    bool initialised_ = false;
    bool startSent_ = false;
    std::optional<Clock::time_point> initDeadline_;
    std::optional<Clock::time_point> reconnectDeadline_;
    std::optional<Clock::time_point> retryAt_; // the next reconnect attempt after a failed one
    std::string lostReason_;
    static constexpr std::chrono::milliseconds ReconnectRetryDelay{1000};
    Clock::time_point lastReceived_{};
    PlayerLoop::Hook tick_;
    std::shared_ptr<bool> alive_;
};

} // namespace engine::net::signalr
