/*
 * Runs a SignalR client as a state machine: negotiate, connect a transport, send start, then
 * exchange hub frames until the connection is stopped or fails. WebSocket frames and long-polling
 * answers meet in Receive, which separates call results from messages of the hub. A lost
 * connection resumes from the last cursor within the server's disconnect timeout. Stopping,
 * failing or opening a transport raises a generation number, and callbacks that carry an older one
 * are dropped. Tick checks the deadlines and starts the retries, so it must keep running for these
 * to take effect.
 */
#include "engine/net/signalr/HubConnection.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlText.h"
#include "engine/net/WebSocket.h"

#include <algorithm>
#include <array>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cctype>

namespace engine::net::signalr {

namespace json = boost::json;

namespace {
constexpr std::string_view ClientProtocol = "1.5";
// Apart from "_", these are the names that Url and ConnectWebSocket write themselves; a caller's
// parameter of the same name would put it into the query twice.
constexpr std::array<std::string_view, 8> ReservedNames{
    "transport", "connectionToken", "connectionData", "clientProtocol", "messageId", "groupsToken", "tid",
    "_"};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A missing key or a value of another type gives the fallback, but an explicit null gives 0. A
// null KeepAliveTimeout thus turns off the silence check in Tick, which asks for a value above 0.
double Seconds(const json::object& object, std::string_view key, double fallback) {
    const json::value* value = object.if_contains(key);
    if (!value) return fallback;
    if (value->is_null()) return 0;
    if (value->is_number()) return value->to_number<double>();
    return fallback;
}

// Gives the id in the form Invoke uses as its key: the number 7 and the string "7" both become
// "7". Other types give an empty string, which matches no call because the keys come from
// std::to_string.
std::string IdText(const json::value& id) {
    if (id.is_string()) return std::string(id.get_string());
    if (id.is_int64()) return std::to_string(id.get_int64());
    if (id.is_uint64()) return std::to_string(id.get_uint64());
    return {};
}

// The failure of a request as the error's text; a definite refusal says so.
std::string Failure(std::string_view what, const HttpRequest& request) {
    // A transport error goes before the status, which is looked at only when there was an answer
    // to judge. A 401 or 403 puts AccessRefused at the very front, where IsAccessRefused looks for
    // it.
    if (!request.error().empty()) return std::string(what) + " failed: " + request.error();
    const std::string status = "HTTP status " + std::to_string(request.status());
    if (request.status() == 401 || request.status() == 403)
        return std::string(AccessRefused) + " (" + std::string(what) + " answered " + status + ")";
    return std::string(what) + " failed: " + status;
}

const char* TransportName(TransportKind kind) {
    return kind == TransportKind::LongPolling ? "longPolling" : "webSockets";
}
} // namespace

// Among the errors raised here, only those of negotiate and start can carry this prefix, since
// only they are built by Failure. A 403 on a later poll or send reads as a lost connection or a
// failed send instead.
bool IsAccessRefused(std::string_view error) {
    return error.starts_with(AccessRefused);
}

const char* ToString(ConnectionState state) {
    switch (state) {
    case ConnectionState::Initial:
        return "Initial";
    case ConnectionState::Authenticating:
        return "Authenticating";
    case ConnectionState::Negotiating:
        return "Negotiating";
    case ConnectionState::Connecting:
        return "Connecting";
    case ConnectionState::Connected:
        return "Connected";
    case ConnectionState::Reconnecting:
        return "Reconnecting";
    case ConnectionState::Closed:
        return "Closed";
    }
    return "Unknown";
}

HubConnection::HubConnection(std::string url, std::string hubName)
    : url_(std::move(url))
    , hubName_(std::move(hubName))
    , tick_(PlayerLoop::AddHook(FramePhase::Completions, [this] { Tick(); }))
    , alive_(std::make_shared<bool>(true)) {
    while (!url_.empty() && url_.back() == '/')
        url_.pop_back();
}

// The flag and the generation change before the aborts, so a completion set off by an Abort
// returns before it touches any member.
HubConnection::~HubConnection() {
    *alive_ = false;
    ++generation_;
    tick_.Remove();
    for (auto& request : requests_)
        request->Abort();
    if (socket_) socket_->Close();
}

void HubConnection::AddQueryParameter(std::string name, std::string value) {
    for (std::string_view reserved : ReservedNames) {
        if (HttpHeaders::NameEquals(name, reserved)) {
            Log::Warning("SignalR: query parameter {0} is reserved by the protocol and was skipped", name);
            return;
        }
    }
    // Both parts are encoded once here and Url appends them unchanged. A name added twice is sent
    // twice.
    query_.emplace_back(PercentEncode(name), PercentEncode(value));
}

void HubConnection::On(std::string method, MethodHandler handler) {
    // Keys are lower case and DispatchMessage lowers the incoming name as well, so "Say" and "say"
    // are one method. A second handler for it replaces the first.
    handlers_[Lower(method)] = std::move(handler);
}

// The new state is stored before the handlers run, so they see it and may change it again, for
// example by calling Stop. Callers that have more to do therefore compare state_ once more after
// this returns.
void HubConnection::SetState(ConnectionState state) {
    if (state == state_) return;
    ConnectionState old = state_;
    state_ = state;
    OnStateChanged.Invoke(old, state);
}

// ---- requests

std::string HubConnection::Url(std::string_view command, bool transportParameter, bool cursor) const {
    // Start empties the negotiation result, so the negotiate URL has no token while the later ones
    // do. For a hub named chat, connectionData is the encoded form of [{"Name":"chat"}]. The
    // cursor and groups token go only with poll and reconnect, where they tell the server what has
    // already been received.
    std::string url = url_ + "/" + std::string(command) + "?";
    if (transportParameter) url += "transport=" + std::string(TransportName(transport_)) + "&";
    url += "clientProtocol=" + std::string(ClientProtocol);
    if (!negotiation_.connectionToken.empty())
        url += "&connectionToken=" + PercentEncode(negotiation_.connectionToken);
    url += "&connectionData=" + PercentEncode("[{\"Name\":\"" + hubName_ + "\"}]");
    if (cursor && !cursor_.empty()) url += "&messageId=" + PercentEncode(cursor_);
    if (cursor && !groupsToken_.empty()) url += "&groupsToken=" + PercentEncode(groupsToken_);
    for (const auto& [name, value] : query_)
        url += "&" + name + "=" + value;
    return url;
}

std::shared_ptr<HttpRequest> HubConnection::Request(std::shared_ptr<HttpRequest> request, RequestType type) {
    // Cookies are joined as "a=1; b=2" and set before prepareRequest runs, so that hook sees the
    // header and has the last word on it.
    if (!cookies_.empty()) {
        std::string cookie;
        for (const auto& [name, value] : cookies_)
            cookie += (cookie.empty() ? "" : "; ") + name + "=" + value;
        request->requestHeaders.Set("Cookie", cookie);
    }
    if (prepareRequest) prepareRequest(type, request->requestHeaders);
    return request;
}

void HubConnection::StoreCookies(const HttpRequest& request) {
    for (const std::string& field : request.responseHeaders().GetAll("Set-Cookie")) {
        // Only the name and value are kept, split at the first "=": "sid=a=b; Path=/" stores "a=b"
        // under "sid". A later cookie of the same name replaces the earlier one, and a field
        // without a name is skipped.
        std::string_view pair = std::string_view(field).substr(0, field.find(';'));
        std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        cookies_[std::string(pair.substr(0, equals))] = std::string(pair.substr(equals + 1));
    }
}

// Sends a request and keeps it in requests_, where Fail, Stop and Reconnect can abort it. The
// generation is taken at sending time; if it has changed when the answer comes, the answer is
// ignored entirely, its cookies included.
void HubConnection::Watch(std::shared_ptr<HttpRequest> request, std::function<void(HttpRequest&)> done) {
    requests_.push_back(request);
    std::uint64_t generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    request->OnCompleted([this, alive, generation, done = std::move(done)](AsyncOperation& operation) {
        auto guard = alive.lock();
        if (!guard || !*guard || generation != generation_) return;
        auto& completed = static_cast<HttpRequest&>(operation);
        // Taken off the list before done runs, so a Fail or Reconnect begun there does not abort a
        // request that has already completed.
        std::erase_if(requests_, [&](const auto& r) { return r.get() == &completed; });
        StoreCookies(completed);
        done(completed);
    });
    HttpClient::Instance().Send(std::move(request));
}

// ---- start

void HubConnection::Start(TransportKind transport) {
    // A start while a connection is under way is ignored. What belongs to the last run is cleared,
    // because an old token or cursor would otherwise go into the new URLs. Cookies stay after a
    // failure, since only Stop clears them.
    if (state_ != ConnectionState::Initial && state_ != ConnectionState::Closed) return;
    requested_ = transport;
    negotiation_ = {};
    cursor_.clear();
    groupsToken_.clear();
    initialised_ = false;
    startSent_ = false;
    buffered_.clear();
    SetState(ConnectionState::Negotiating);
    Negotiate();
}

void HubConnection::Negotiate() {
    auto request = Request(HttpRequest::Get(Url("negotiate", false, false)), RequestType::Negotiate);
    request->timeoutSeconds = 30;
    Watch(request, [this](HttpRequest& done) { OnNegotiated(done); });
}

void HubConnection::OnNegotiated(HttpRequest& request) {
    if (!request.Succeeded()) return Fail(Failure("negotiate", request));
    json::error_code error;
    json::value document = json::parse(request.ResponseBody(), error);
    const json::object* object = error ? nullptr : document.if_object();
    if (!object) return Fail("negotiate failed: the response is not a JSON object");
    // This key marks a reply of ASP.NET Core SignalR, whose protocol is not the one used here.
    if (object->contains("availableTransports"))
        return Fail("negotiate failed: the server speaks another protocol");
    const json::value* version = object->if_contains("ProtocolVersion");
    // A missing version or one that is not a string counts as 0 and fails the range check. "1.5"
    // passes and "1.3" does not.
    double number = version && version->is_string() ? std::atof(version->get_string().c_str()) : 0;
    if (number < 1.4 || number > 2.1) return Fail("negotiate failed: incompatible protocol version");
    const json::value* token = object->if_contains("ConnectionToken");
    if (!token || !token->is_string() || token->get_string().empty())
        return Fail("negotiate failed: no connection token");
    negotiation_.connectionToken = std::string(token->get_string());
    if (const json::value* id = object->if_contains("ConnectionId"); id && id->is_string())
        connectionId_ = std::string(id->get_string());
    negotiation_.keepAliveTimeout = Seconds(*object, "KeepAliveTimeout", 0);
    negotiation_.disconnectTimeout = Seconds(*object, "DisconnectTimeout", 30);
    negotiation_.connectionTimeout = Seconds(*object, "ConnectionTimeout", 110);
    negotiation_.transportConnectTimeout = Seconds(*object, "TransportConnectTimeout", 5);
    const json::value* tryWebSockets = object->if_contains("TryWebSockets");
    // Only an explicit false turns WebSockets off, and only for Auto: a caller who asked for
    // WebSockets gets them whatever the server says.
    negotiation_.tryWebSockets = !tryWebSockets || !tryWebSockets->is_bool() || tryWebSockets->get_bool();

    SetState(ConnectionState::Connecting);
    bool webSockets = requested_ == TransportKind::WebSockets ||
                      (requested_ == TransportKind::Auto && negotiation_.tryWebSockets);
    if (webSockets) return ConnectWebSocket(false);
    ConnectLongPolling(false);
}

void HubConnection::ConnectWebSocket(bool reconnect) {
    transport_ = TransportKind::WebSockets;
    std::string url = Url(reconnect ? "reconnect" : "connect", true, reconnect);
    url += "&tid=" + std::to_string(Random::SharedRange(0, 11));
    if (url.rfind("https", 0) == 0)
        url.replace(0, 5, "wss");
    else if (url.rfind("http", 0) == 0)
        url.replace(0, 4, "ws");
    WebSocket::Options options;
    // This request is never sent. It lets Request add the cookies and the headers of
    // prepareRequest, which are then copied to the socket's upgrade request.
    auto placeholder = HttpRequest::Get(url);
    Request(placeholder, reconnect ? RequestType::Reconnect : RequestType::Connect);
    options.headers = placeholder->requestHeaders;
    options.connectTimeoutSeconds = negotiation_.transportConnectTimeout + 2;

    ReleaseSocket();
    socket_ = WebSocket::Create();
    // The callbacks below remember this number, so once another transport is opened or the
    // connection ends, anything this socket still reports is dropped.
    std::uint64_t generation = ++generation_;
    socket_->onMessage = [this, generation](std::string text) {
        if (generation == generation_) Receive(text);
    };
    socket_->onClosed = [this, generation](std::string reason, bool) {
        if (generation == generation_) OnTransportLost(reason);
    };
    // Set before Connect, because an unusable URL closes the socket from inside that call, and
    // OnTransportLost may then already have moved on to long polling with a deadline of its own. A
    // server value of 5 seconds gives 7000 ms.
    initDeadline_ = clock() + std::chrono::milliseconds(
                                       static_cast<long>((negotiation_.transportConnectTimeout + 2) * 1000));
    lastReceived_ = clock();
    socket_->Connect(url, std::move(options));
}

void HubConnection::ConnectLongPolling(bool reconnect) {
    transport_ = TransportKind::LongPolling;
    ReleaseSocket();
    ++generation_;
    initDeadline_ = clock() + std::chrono::milliseconds(
                                       static_cast<long>((negotiation_.transportConnectTimeout + 2) * 1000));
    auto request = Request(HttpRequest::Post(Url(reconnect ? "reconnect" : "connect", true, reconnect), "",
                                             "application/x-www-form-urlencoded; charset=UTF-8"),
                           reconnect ? RequestType::Reconnect : RequestType::Connect);
    // The server may hold the request open for the whole connection timeout, so the client waits
    // ten seconds longer: 110 gives 120.
    request->timeoutSeconds = negotiation_.connectionTimeout + 10;
    Watch(request, [this, reconnect](HttpRequest& done) {
        if (!done.Succeeded())
            return OnTransportLost(done.error().empty() ? "status " + std::to_string(done.status())
                                                        : done.error());
        // A long-polling reconnect answers with what was missed rather than an init frame.
        if (reconnect && state_ == ConnectionState::Reconnecting) OnTransportInitialised();
        std::uint64_t generation = generation_;
        Receive(done.ResponseBody());
        // A reconnect sends no start, so the poll loop begins here; after a first connect,
        // SendStart begins it once the server has answered. Receive may have lost or replaced this
        // transport, in which case no poll must follow.
        if (reconnect && generation == generation_ && state_ == ConnectionState::Connected) Poll();
    });
}

void HubConnection::Poll() {
    auto request = Request(
        HttpRequest::Post(Url("poll", true, true), "", "application/x-www-form-urlencoded; charset=UTF-8"),
        RequestType::Poll);
    request->timeoutSeconds = negotiation_.connectionTimeout + 10;
    // Each answer leads to the next poll. Receive runs first, so that poll carries the cursor just
    // received, and if the frame ended the connection or began a reconnect, the state is no longer
    // Connected and the loop stops.
    Watch(request, [this](HttpRequest& done) {
        if (!done.Succeeded())
            return OnTransportLost(done.error().empty() ? "status " + std::to_string(done.status())
                                                        : done.error());
        Receive(done.ResponseBody());
        if (state_ == ConnectionState::Connected) Poll();
    });
}

// A reconnect is complete at this point and goes straight to Connected, while a first connect
// still has to send start. A repeated init frame does nothing, because startSent_ is already set.
void HubConnection::OnTransportInitialised() {
    initDeadline_.reset();
    if (state_ == ConnectionState::Reconnecting) {
        reconnectDeadline_.reset();
        retryAt_.reset();
        lastReceived_ = clock();
        std::weak_ptr<bool> alive = alive_;
        SetState(ConnectionState::Connected);
        if (alive.expired() || state_ != ConnectionState::Connected) return;
        DispatchBuffered();
        return;
    }
    if (!startSent_) SendStart();
}

void HubConnection::DispatchBuffered() {
    std::weak_ptr<bool> alive = alive_;
    // The list is moved to a local because a handler may restart the connection, which clears
    // buffered_ while this loop runs. A changed generation ends the loop, so the remaining
    // messages of an old transport are not delivered.
    std::vector<json::value> buffered = std::move(buffered_);
    buffered_.clear();
    std::uint64_t generation = generation_;
    for (const json::value& message : buffered) {
        DispatchMessage(message);
        if (alive.expired() || generation != generation_) return;
    }
}

void HubConnection::SendStart() {
    // From here on a lost socket no longer falls back to long polling: OnTransportLost does that
    // only before start is sent.
    startSent_ = true;
    auto request = Request(HttpRequest::Get(Url("start", true, false)), RequestType::Start);
    request->timeoutSeconds = 30;
    Watch(request, [this](HttpRequest& done) {
        if (!done.Succeeded()) return Fail(Failure("start", done));
        json::error_code error;
        json::value body = json::parse(done.ResponseBody(), error);
        const json::object* object = error ? nullptr : body.if_object();
        const json::value* response = object ? object->if_contains("Response") : nullptr;
        if (!response || !response->is_string() || response->get_string() != "started")
            return Fail("start failed: unexpected response");
        lastReceived_ = clock();
        std::weak_ptr<bool> alive = alive_;
        // The state handlers run before the kept messages go out, so listeners learn of the
        // connection before its first message. Polling begins last, after those older messages are
        // delivered.
        SetState(ConnectionState::Connected);
        if (alive.expired() || state_ != ConnectionState::Connected) return;
        std::uint64_t generation = generation_;
        DispatchBuffered();
        if (alive.expired() || generation != generation_) return;
        if (transport_ == TransportKind::LongPolling) Poll();
    });
}

// ---- receiving

void HubConnection::Receive(std::string_view text) {
    // Any text counts as a sign of life for the keep-alive check, even a blank or malformed one.
    // An empty object "{}" passes through ProcessFrame without effect.
    lastReceived_ = clock();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    if (text.empty()) return;
    json::error_code error;
    json::value frame = json::parse(text, error);
    if (error || !frame.is_object()) {
        Log::Warning("SignalR: a malformed frame from the hub was skipped ({0} bytes)", text.size());
        return;
    }
    const json::object& object = frame.get_object();
    // An "I" marks the answer to a call. Under long polling it can arrive in the answer to the
    // send request, which also comes through here.
    if (object.contains("I")) return RouteResult(object);
    ProcessFrame(object);
}

void HubConnection::ProcessFrame(const json::object& frame) {
    // The cursor and groups token are stored before any handler runs, so a reconnect begun while
    // the messages are handled resumes after this frame.
    if (const json::value* cursor = frame.if_contains("C"); cursor && cursor->is_string())
        cursor_ = std::string(cursor->get_string());
    if (const json::value* groups = frame.if_contains("G"); groups && groups->is_string())
        groupsToken_ = std::string(groups->get_string());
    if (const json::value* error = frame.if_contains("E"); error && error->is_string())
        return Fail("hub error: " + std::string(error->get_string()));
    std::uint64_t generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    if (const json::value* messages = frame.if_contains("M"); messages && messages->is_array()) {
        for (const json::value& message : messages->get_array()) {
            // Until the server has confirmed start, or a reconnect has completed, messages wait in
            // arrival order for DispatchBuffered. Calling handlers now would let them see a
            // message before the Connected state.
            if (state_ != ConnectionState::Connected) {
                buffered_.push_back(message);
                continue;
            }
            DispatchMessage(message);
            if (alive.expired() || generation != generation_) return;
        }
    }
    // Read after the messages, so those in the init frame are already buffered when the connection
    // is completed. The request to reconnect comes last, so the frame's messages are handled
    // before the transport is given up.
    if (const json::value* initialised = frame.if_contains("S");
        initialised && initialised->is_int64() && initialised->get_int64() == 1)
        OnTransportInitialised();
    if (const json::value* reconnect = frame.if_contains("T");
        reconnect && reconnect->is_int64() && reconnect->get_int64() == 1)
        StartReconnect("the server asked to reconnect");
}

void HubConnection::DispatchMessage(const json::value& message) {
    const json::object* object = message.if_object();
    if (!object) return;
    const json::value* hub = object->if_contains("H");
    const json::value* method = object->if_contains("M");
    // A message without a text hub and method, for another hub, or with no handler is dropped
    // silently. For hub chat, {"H":"chat","M":"Say","A":["hi"]} calls the handler stored under
    // "say" with ["hi"]; without "A" it gets an empty array.
    if (!hub || !hub->is_string() || !method || !method->is_string()) return;
    if (!HttpHeaders::NameEquals(hub->get_string(), hubName_)) return;
    auto handler = handlers_.find(Lower(method->get_string()));
    if (handler == handlers_.end()) return;
    static const json::array none;
    const json::value* arguments = object->if_contains("A");
    handler->second(arguments && arguments->is_array() ? arguments->get_array() : none);
}

void HubConnection::RouteResult(const json::object& result) {
    std::string id = IdText(result.at("I"));
    if (id.rfind("P|", 0) == 0) return; // progress of a call
    auto call = calls_.find(id);
    if (call == calls_.end()) return;
    // The entry is removed before the handler runs, so a handler that invokes again or ends the
    // connection cannot cause a second answer to this call. An answer that comes after its call
    // has timed out finds no entry and is ignored.
    ResultHandler done = std::move(call->second.done);
    calls_.erase(call);
    HubResult outcome;
    // Set even when the server answers with an error; failures produced on this side do not set
    // it, so the caller can tell the two apart.
    outcome.completed = true;
    if (const json::value* value = result.if_contains("R")) outcome.value = *value;
    if (const json::value* error = result.if_contains("E"); error && error->is_string())
        outcome.error = std::string(error->get_string());
    if (done) done(outcome);
}

// ---- sending

void HubConnection::Invoke(std::string method, json::array arguments, ResultHandler done,
                           double timeoutSeconds) {
    // When not connected, the handler is called before Invoke returns, and nothing is queued for
    // later.
    if (state_ != ConnectionState::Connected) {
        HubResult failed;
        failed.error = "the connection is not connected";
        if (done) done(failed);
        return;
    }
    std::string id = std::to_string(nextCallId_++);
    PendingCall call{std::move(done), std::nullopt};
    // With a timeout of 0 or less the call has no deadline and waits until it is answered or the
    // connection is lost or ends. 1.5 seconds gives 1500 ms.
    if (timeoutSeconds > 0)
        call.deadline = clock() + std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    // Listed before the frame is sent, so a failure that the send sets off can already find the
    // call.
    calls_.emplace(id, std::move(call));
    json::object frame;
    frame["H"] = hubName_;
    frame["M"] = method;
    frame["A"] = std::move(arguments);
    frame["I"] = id;
    SendText(json::serialize(frame));
}

void HubConnection::SendText(std::string text) {
    if (transport_ == TransportKind::WebSockets) {
        if (socket_) socket_->Send(std::move(text));
        return;
    }
    auto request = Request(HttpRequest::Post(Url("send", true, false), "data=" + PercentEncode(text),
                                             "application/x-www-form-urlencoded; charset=UTF-8"),
                           RequestType::Send);
    request->timeoutSeconds = 30;
    Watch(request, [this](HttpRequest& done) {
        // A failed post ends the whole connection, not just the call it carried.
        if (!done.Succeeded()) return Fail("send failed");
        Receive(done.ResponseBody());
    });
}

// ---- ends

void HubConnection::ReleaseSocket() {
    if (!socket_) return;
    socket_->Close();
    // Destroyed at the next tick: this may run inside one of the socket's own callbacks.
    retired_.push_back(std::move(socket_));
}

void HubConnection::OnTransportLost(const std::string& reason) {
    // The state decides what a loss means. Before start, Auto moves from WebSockets to long
    // polling; a connected one reconnects; a failed reconnect attempt is retried after a delay.
    // Otherwise it is an error, as when the caller asked for WebSockets only or start is already
    // on its way.
    bool beforeStart = state_ == ConnectionState::Connecting && !startSent_;
    if (beforeStart && transport_ == TransportKind::WebSockets && requested_ == TransportKind::Auto) {
        Log::Warning("SignalR: WebSockets failed ({0}); trying long polling", reason);
        return ConnectLongPolling(false);
    }
    // A started connection resumes from its cursor; only a reconnect that cannot succeed in time fails.
    if (state_ == ConnectionState::Connected) return StartReconnect(reason);
    if (state_ == ConnectionState::Reconnecting) {
        lostReason_ = reason;
        ReleaseSocket();
        ++generation_;
        retryAt_ = clock() + ReconnectRetryDelay;
        return;
    }
    Fail("connection lost: " + reason);
}

void HubConnection::StartReconnect(const std::string& reason) {
    if (state_ != ConnectionState::Connected) return;
    Log::Warning("SignalR: reconnecting ({0})", reason);
    lostReason_ = reason;
    std::weak_ptr<bool> alive = alive_;
    SetState(ConnectionState::Reconnecting);
    if (alive.expired() || state_ != ConnectionState::Reconnecting) return;
    // Calls in flight are answered as failed instead of being carried over to the new transport.
    // Their handlers may stop the connection, hence the second look at the state.
    FailPendingCalls("the connection is reconnecting");
    if (alive.expired() || state_ != ConnectionState::Reconnecting) return;
    // Set once per loss and not per attempt, so all retries share one limit: 30 seconds by
    // default, counted from here.
    reconnectDeadline_ = clock() + std::chrono::milliseconds(
                                            static_cast<long>(negotiation_.disconnectTimeout * 1000));
    Reconnect();
}

// Keeps the transport, the token and the cursor, so the server can take up the same connection.
// There is no change of transport at this stage.
void HubConnection::Reconnect() {
    retryAt_.reset();
    for (auto& request : requests_)
        request->Abort();
    requests_.clear();
    if (transport_ == TransportKind::WebSockets) return ConnectWebSocket(true);
    ConnectLongPolling(true);
}

void HubConnection::Tick() {
    retired_.clear();
    if (state_ == ConnectionState::Initial || state_ == ConnectionState::Closed) return;
    Clock::time_point now = clock();
    // The same deadline has different outcomes: Auto over WebSockets falls back to long polling, a
    // reconnect attempt is retried, and any other first connect fails.
    if (initDeadline_ && now > *initDeadline_) {
        initDeadline_.reset();
        if (state_ == ConnectionState::Connecting && !startSent_ && transport_ == TransportKind::WebSockets &&
            requested_ == TransportKind::Auto)
            return OnTransportLost("no init frame in time");
        if (state_ == ConnectionState::Reconnecting) return OnTransportLost("no init frame in time");
        if (!startSent_) return Fail("the transport did not initialise in time");
    }
    // Checked before the retry, so an attempt that falls due after the limit is not made.
    if (reconnectDeadline_ && now > *reconnectDeadline_)
        return Fail("connection lost: " + lostReason_ + "; no reconnect within the disconnect timeout");
    if (retryAt_ && now >= *retryAt_) return Reconnect();
    // Only WebSockets are checked for silence, since a poll has a request timeout of its own. A
    // KeepAliveTimeout of 20 starts a reconnect after more than 20 seconds without any text.
    if (state_ == ConnectionState::Connected && transport_ == TransportKind::WebSockets &&
        negotiation_.keepAliveTimeout > 0 &&
        now - lastReceived_ >
            std::chrono::milliseconds(static_cast<long>(negotiation_.keepAliveTimeout * 1000)))
        return StartReconnect("keep-alive timed out");
    // Handlers are collected first and called after the loop, because one may invoke or end the
    // connection and so change calls_ while it is being walked.
    std::vector<ResultHandler> expired;
    for (auto call = calls_.begin(); call != calls_.end();) {
        if (call->second.deadline && now > *call->second.deadline) {
            expired.push_back(std::move(call->second.done));
            call = calls_.erase(call);
        } else {
            ++call;
        }
    }
    for (auto& done : expired) {
        HubResult failed;
        failed.error = "no answer in time";
        if (done) done(failed);
    }
}

void HubConnection::FailPendingCalls(const std::string& reason) {
    // The map is moved out first, so a call added by one of these handlers goes into calls_ and
    // not into the loop.
    auto calls = std::move(calls_);
    calls_.clear();
    for (auto& [id, call] : calls) {
        HubResult failed;
        failed.error = reason;
        if (call.done) call.done(failed);
    }
}

void HubConnection::Fail(const std::string& reason) {
    if (state_ == ConnectionState::Closed || state_ == ConnectionState::Initial) return;
    // Raised before the aborts, so their completions are ignored and cannot lead back here.
    ++generation_;
    for (auto& request : requests_)
        request->Abort();
    requests_.clear();
    if (socket_) socket_->Close();
    initDeadline_.reset();
    reconnectDeadline_.reset();
    retryAt_.reset();
    std::weak_ptr<bool> alive = alive_;
    FailPendingCalls(reason);
    if (alive.expired()) return;
    // The state is still the old one while the error handlers run, so a Start from them is
    // ignored. A restart belongs in the handler for the change to Closed.
    OnError.Invoke(reason);
    if (alive.expired()) return;
    SetState(ConnectionState::Closed);
}

void HubConnection::Stop() {
    if (state_ == ConnectionState::Closed || state_ == ConnectionState::Initial) return;
    // Only an established connection tells the server that it is leaving; before that the requests
    // are simply dropped.
    bool notify = state_ == ConnectionState::Connected || state_ == ConnectionState::Reconnecting;
    ++generation_;
    for (auto& request : requests_)
        request->Abort();
    requests_.clear();
    if (socket_) socket_->Close();
    if (notify) {
        auto abort = Request(HttpRequest::Post(Url("abort", true, false), "",
                                               "application/x-www-form-urlencoded; charset=UTF-8"),
                             RequestType::Abort);
        abort->timeoutSeconds = 2;
        // Sent without Watch, so nobody waits for the answer and the request is not in the list of
        // those to abort. It must be built before the cookies are cleared below, as it carries
        // them.
        HttpClient::Instance().Send(abort);
    }
    initDeadline_.reset();
    reconnectDeadline_.reset();
    retryAt_.reset();
    cookies_.clear();
    std::weak_ptr<bool> alive = alive_;
    FailPendingCalls("the connection was stopped");
    if (alive.expired()) return;
    SetState(ConnectionState::Closed);
}

} // namespace engine::net::signalr
