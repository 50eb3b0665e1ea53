/*
 * Runs one hub connection at a time through a coroutine that waits out the delay, starts the
 * connection, polls its state each frame and then subscribes. Deltas that arrive before the
 * keyframe are held in a queue and raised after it, so listeners get the full state first.
 * Connecting and disconnecting both raise generation_, and a routine that finds a newer number
 * after a wait or a callback ends itself. The access token is added per request by a hook on the
 * connection.
 */
#include "feed/signalr/SignalRService2.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Uri.h"
#include "engine/net/UrlText.h"
#include "feed/signalr/ProgressDataConnectionMessage.h"
#include "feed/signalr/SignalRQueryString.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"

#include <algorithm>
#include <cmath>

namespace StreamFeeds {

using engine::net::signalr::ConnectionState;
using engine::net::signalr::HubConnection;
using engine::net::signalr::RequestType;

namespace {
constexpr const char* Name = "SignalRService2";
constexpr const char* Bundle = "Application";

// Bytes are taken as unsigned, since a signed char would make those from 0x80 up negative and
// count them as below 0x20.
bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// Rounds down to tenths of a second: 1.27 becomes 12.7, then 12, then 1.2.
double TenthsSince(double start) {
    return std::floor((engine::Time::time() - start) * 10.0) / 10.0;
}
} // namespace

SignalRService2::~SignalRService2() {
    ++generation_;
    // The hub was built on a reference to the connection, so it goes first.
    _hub.reset();
    _signalRConnection.reset();
}

ISignalR& SignalRService2::Connect(std::string url, std::string queryString,
                                   std::vector<std::string> channels, std::string authorizationToken,
                                   float delay) {
    _connectionUrl = std::move(url);
    _connectionQueryString = std::move(queryString);
    _connectionChannels = std::move(channels);
    _authorizationToken = std::move(authorizationToken);
    return Connect(delay);
}

ISignalR& SignalRService2::Connect(float delay) {
    // A routine still in its delay has no connection yet, so it is not stopped here; it ends after
    // its next frame, on seeing the newer generation.
    if (_signalRConnection) Disconnect();
    std::uint64_t generation = ++generation_;
    if (Runner) routine_ = Runner->RunThread(ConnectionRoutine(delay, generation));
    return *this;
}

// Uses the address, query string, channels and token stored by the last full Connect. Disconnect
// runs even without a connection, so a routine still in its delay is stopped too.
ISignalR& SignalRService2::Reconnect(float delay) {
    Disconnect();
    return Connect(delay);
}

ISignalR& SignalRService2::Disconnect() {
    // Raised before anything is torn down: when a listener calls this from inside Subscribe, the
    // routine sees the change as soon as the listener returns.
    ++generation_;
    if (routine_ && Runner) Runner->StopThread(routine_);
    routine_ = {};
    if (_signalRConnection) {
        // The listeners go before Stop, so that nothing raised while stopping reaches this
        // service.
        _signalRConnection->OnError.RemoveListener(this, &SignalRService2::HandleConnectionError);
        _signalRConnection->OnStateChanged.RemoveListener(this,
                                                          &SignalRService2::HandleConnectionStateChanged);
        _signalRConnection->Stop();
        // Released a frame later: Disconnect may run inside one of the connection's own callbacks.
        std::shared_ptr<HubConnection> connection = std::move(_signalRConnection);
        std::shared_ptr<StreamingHub> hub = std::move(_hub);
        engine::MainThread::Post([connection, hub] {});
    }
    _hub.reset();
    // Deltas still held for a keyframe are dropped, not raised.
    _queuedMessages.reset();
    return *this;
}

engine::Routine SignalRService2::ConnectionRoutine(float delay, std::uint64_t generation) {
    // A Connect that is followed by Disconnect within the same frame creates no connection.
    co_await engine::NextFrame();
    if (generation != generation_) co_return;
    if (delay > 0) {
        double start = engine::Time::time();
        while (engine::Time::time() - start < delay) {
            double elapsed = engine::Time::time() - start;
            // With a delay of 4, one second elapsed reports 0.25.
            SendProgress(engine::Mathf::Clamp01(static_cast<float>(elapsed / delay)),
                         engine::Format(Localised(WaitingDelayMessageKey), delay));
            co_await engine::NextFrame();
            if (generation != generation_) co_return;
        }
    }

    _hub.reset();
    engine::Log::Info("Creating a SignalR connection to : " + engine::net::RedactUrl(_connectionUrl) + "...");
    _signalRConnection = std::make_unique<HubConnection>(_connectionUrl, StreamingHub::HubName);
    _hub = std::make_unique<StreamingHub>(*_signalRConnection);
    // Listeners, request hook and query string are all in place before Start, so no early message
    // or error is missed.
    _hub->Feed.AddListener(this, &SignalRService2::ProcessFeed);
    _signalRConnection->prepareRequest = [this](RequestType type, engine::net::HttpHeaders& headers) {
        PrepareRequest(type, headers);
    };
    SignalRQueryString::AddQueryStringToConnection(*_signalRConnection, _connectionQueryString);
    _signalRConnection->OnError.AddListener(this, &SignalRService2::HandleConnectionError);
    _signalRConnection->OnStateChanged.AddListener(this, &SignalRService2::HandleConnectionStateChanged);
    _signalRConnection->Start();
    double start = engine::Time::time();

    // The duration only scales the progress, which stays at 1 once it has passed; the wait itself
    // ends on a change of state or generation.
    while (generation == generation_ && _signalRConnection) {
        ConnectionState state = _signalRConnection->state();
        if (state == ConnectionState::Negotiating || state == ConnectionState::Connecting) {
            double seconds = TenthsSince(start);
            SendProgress(engine::Mathf::Clamp01(static_cast<float>(seconds / ConnectionTimeoutDuration)),
                         engine::Format(Localised(ConnectingMessageKey), seconds));
            co_await engine::NextFrame();
            continue;
        }
        if (state == ConnectionState::Connected) {
            SendProgress(1, Localised(ConnectedMessageKey));
            co_await Subscribe(_connectionChannels);
            co_return;
        }
        // Any state other than negotiating, connecting or connected ends the attempt as an error.
        OnError.Invoke("connect failed");
        co_return;
    }
}

// Asks the hub for the given channels only, but remembers them together with the stored ones for
// the next connection: given B and C with A and B stored, the list becomes B, C, A.
engine::Routine SignalRService2::Subscribe(std::vector<std::string> channels) {
    std::uint64_t generation = generation_;
    std::vector<std::string> merged = channels;
    for (const std::string& stored : _connectionChannels) {
        if (std::find(merged.begin(), merged.end(), stored) == merged.end()) merged.push_back(stored);
    }
    _connectionChannels = std::move(merged);
    // The queue must exist before the request goes out, or a delta overtaking the keyframe would
    // be raised at once.
    _queuedMessages.emplace();

    auto wait = _hub ? _hub->Subscribe(channels) : nullptr;
    if (!wait) {
        OnError.Invoke("sub was null");
        co_return;
    }
    double start = engine::Time::time();
    while (wait->keepWaiting()) {
        double seconds = TenthsSince(start);
        SendProgress(engine::Mathf::Clamp01(static_cast<float>(seconds / ConnectionTimeoutDuration)),
                     engine::Format(Localised(WaitingKeyframeMessageKey), seconds));
        co_await engine::NextFrame();
        if (generation != generation_) co_return;
    }
    if (!wait->Result) {
        OnError.Invoke("Subscription failed.");
        co_return;
    }
    // The queue still stands here, so a delta arriving while listeners handle the keyframe is held
    // as well.
    OnKeyframe.Invoke(*wait->Result);
    if (generation != generation_) co_return;
    // Taken out and reset before the replay, which turns ProcessFeed back to raising directly. The
    // replay keeps arrival order.
    std::deque<DeltaMessages> held =
        _queuedMessages ? std::move(*_queuedMessages) : std::deque<DeltaMessages>();
    _queuedMessages.reset();
    for (DeltaMessages& delta : held) {
        // Caught per delta, so one that a listener fails on does not cost the rest.
        try {
            OnDelta.Invoke(delta.Patch, delta.Channel, delta.Timestamp);
        } catch (const std::exception& exception) {
            engine::Log::Error("Error processing incoming data: {0}", exception.what());
        }
        if (generation != generation_) co_return;
    }
}

void SignalRService2::ProcessFeed(const boost::json::value& patch, const std::string& channel,
                                  engine::DateTime timestamp) {
    // The queue's presence decides, not its content: an empty queue still holds the delta back.
    if (_queuedMessages) {
        _queuedMessages->push_back({channel, patch, timestamp});
        return;
    }
    try {
        OnDelta.Invoke(patch, channel, timestamp);
    } catch (const std::exception& exception) {
        engine::Log::Error("Error processing incoming data: {0}", exception.what());
    }
}

// An address that does not parse gets no token.
bool SignalRService2::AuthorizationAllowed() const {
    std::optional<engine::Uri> uri = engine::Uri::TryCreate(_connectionUrl);
    if (!uri) return false;
    if (uri->Scheme() == "https") return true;
    return engine::net::IsLoopbackHost(uri->Host());
}

void SignalRService2::PrepareRequest(RequestType type, engine::net::HttpHeaders& headers) const {
    // Only the start request carries the token; the header is taken off every other type, whoever
    // set it.
    if (type != RequestType::Start) {
        headers.Remove(AuthorizationHeaderKey);
        return;
    }
    // A header already present on the start request is kept as it is.
    if (headers.Contains(AuthorizationHeaderKey) || _authorizationToken.empty()) return;
    if (HasControlCharacters(_authorizationToken)) {
        engine::Log::Error("[{0}] The access token holds control characters; it was not sent", Name);
        return;
    }
    if (!AuthorizationAllowed()) {
        engine::Log::Warning(
            "[{0}] The access token goes only over https or to a loopback host; it was not sent", Name);
        return;
    }
    // The length picks the scheme: 100 characters still go as Basic, 101 as Bearer.
    std::string scheme = _authorizationToken.size() <= 100 ? "Basic " : "Bearer ";
    headers.Set(AuthorizationHeaderKey, scheme + _authorizationToken);
}

void SignalRService2::HandleConnectionError(std::string message) {
    engine::Log::Error("[{0}] HandleConnectionError err = {1}", Name, message);
    OnError.Invoke(message);
}

// Only logs; ConnectionRoutine acts on the state it polls.
void SignalRService2::HandleConnectionStateChanged(ConnectionState oldState, ConnectionState newState) {
    engine::Log::Info("[{0}] HandleConnectionStateChanged oldState = {1} newState = {2}", Name,
                      engine::net::signalr::ToString(oldState), engine::net::signalr::ToString(newState));
}

void SignalRService2::SendProgress(float progress, const std::string& text) {
    Messaging::SendUsing(ProgressDataConnectionMessage::InstanceOf()->SetProgress(progress)->SetMessage(text),
                         Dispatcher);
}

// Without a localisation controller the key itself serves as the text.
std::string SignalRService2::Localised(const std::string& key) const {
    return LocalisationController ? LocalisationController->LocaliseString(key, Bundle) : key;
}

} // namespace StreamFeeds
