// Connects the module to the streaming timing service: opens the hub connection with the session's
// query string and access token, subscribes to topics, hands the subscription's full state over as a
// keyframe and every later "feed" call as a delta, and reports every failure as an error (the feed
// service reconnects). Progress goes to the data-connection page. A singleton of the application
// context; everything runs on the main thread, in routines and in the hub client's callbacks.
#pragma once

#include "engine/core/Routine.h"
#include "engine/net/signalr/HubConnection.h"
#include "feed/signalr/ISignalR.h"
#include "feed/signalr/StreamingHub.h"
#include "framework/Framework.h"
#include "framework/mvc/Service.h"
#include "ui/localisation/LocalisationController.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StreamFeeds {

// A delta held back while a subscription waits for its keyframe.
struct DeltaMessages {
    std::string Channel;
    boost::json::value Patch;
    engine::DateTime Timestamp;
};

class SignalRService2 : public Framework::Service, public ISignalR {
    VELLOCH_CONFIGURE(Service, VELLOCH_INJECT(LocalisationController))

public:
    ~SignalRService2() override;

    using ISignalR::Connect;
    ISignalR& Connect(std::string url, std::string queryString, std::vector<std::string> channels,
                      std::string authorizationToken, float delay) override;
    ISignalR& Connect() override { return Connect(0); }
    ISignalR& Connect(float delay) override;
    ISignalR& Reconnect(float delay) override;
    ISignalR& Disconnect() override;

    // Subscribes on the open connection; the stored channels become the union.
    engine::Routine Subscribe(std::vector<std::string> channels);

    // The request preparation: Authorization on the start request only.
    void PrepareRequest(engine::net::signalr::RequestType type, engine::net::HttpHeaders& headers) const;

    const std::vector<std::string>& Channels() const { return _connectionChannels; }
    engine::net::signalr::HubConnection* Connection() const { return _signalRConnection.get(); }

    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> LocalisationController;

    float ConnectionTimeoutDuration = 30.0f;
    std::string WaitingDelayMessageKey = "Application.Main.Loading.Data.Waiting.Delay";
    std::string WaitingKeyframeMessageKey = "Application.Main.Loading.Data.Waiting.Keyframe";
    std::string ConnectingMessageKey = "Application.Main.Loading.Data.Connecting";
    std::string ConnectedMessageKey = "Application.Main.Loading.Data.Connected";
    std::string AuthorizationHeaderKey = "Authorization";

private:
    engine::Routine ConnectionRoutine(float delay, std::uint64_t generation);
    void ProcessFeed(const boost::json::value& patch, const std::string& channel, engine::DateTime timestamp);
    void HandleConnectionError(std::string message);
    void HandleConnectionStateChanged(engine::net::signalr::ConnectionState oldState,
                                      engine::net::signalr::ConnectionState newState);
    void SendProgress(float progress, const std::string& text);
    std::string Localised(const std::string& key) const;
    bool AuthorizationAllowed() const;

    std::string _connectionUrl;
    std::string _connectionQueryString;
    std::string _authorizationToken;
    std::vector<std::string> _connectionChannels;
    std::unique_ptr<engine::net::signalr::HubConnection> _signalRConnection;
    std::unique_ptr<StreamingHub> _hub;
    std::optional<std::deque<DeltaMessages>> _queuedMessages;

    std::uint64_t generation_ = 0; // a routine of an older connection never touches a newer one
    engine::RoutineHandle routine_;
};

} // namespace StreamFeeds
