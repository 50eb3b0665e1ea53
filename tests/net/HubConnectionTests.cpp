/*
 * Drives a SignalR hub connection against an in-process timing server and checks what a client
 * sees of it: states, feed calls, answers and errors. Each test sets faults and speeds in the
 * server's options, serves them, connects a recording client and pumps the loop until a condition
 * holds. The archive is small and fixed, so the tests can demand the exact feed calls in order,
 * also across a lost connection. Client timeouts run on the loop's simulated time, while the limit
 * of each pump is wall time.
 */
#include "NetTestSupport.h"
#include "engine/net/signalr/HubConnection.h"

#include <boost/json/serialize.hpp>

namespace {

using namespace engine::net;
using namespace engine::net::signalr;
using nettest::NetTest;

// A hub connection that records feed calls, errors and states.
struct Client {
    // The handlers are set before a test calls Start, so no state or feed call is missed. They
    // capture this, so a Client has to stay where it was built.
    explicit Client(const std::string& url)
        : hub(url + "/signalr", "Streaming") {
        hub.clock = nettest::LoopClock;
        hub.On("feed", [this](const boost::json::array& arguments) {
            // Kept as the topic, a space and the JSON text, for example LapCount {"CurrentLap":2},
            // so a test can compare whole calls as strings.
            feeds.push_back(std::string(arguments.at(0).as_string()) + " " +
                            boost::json::serialize(arguments.at(1)));
        });
        hub.OnError.AddListener([this](std::string error) { errors.push_back(error); });
        hub.OnStateChanged.AddListener(
            [this](ConnectionState, ConnectionState state) { states.push_back(state); });
    }
    // True once a call sent now is answered: the server sends its answer after every frame it had
    // sent before, so nothing sent earlier (a resent gap included) is still on its way.
    bool Flushed(const std::function<bool(const std::function<bool()>&)>& pumpUntil) {
        std::optional<HubResult> answer;
        hub.Invoke("Flush", boost::json::array{}, [&](const HubResult& r) { answer = r; });
        // False both when no answer comes in time and when the call itself fails, for instance
        // because the connection closed.
        return pumpUntil([&] { return answer.has_value(); }) && answer->completed;
    }
    void Subscribe(std::vector<std::string> topics) {
        boost::json::array names;
        for (auto& topic : topics)
            names.emplace_back(topic);
        // The result stays empty until the call is answered or failed, which lets a test tell a
        // pending call from a failed one.
        hub.Invoke("Subscribe", boost::json::array{names}, [this](const HubResult& r) { result = r; });
    }
    HubConnection hub;
    std::vector<std::string> feeds;
    std::vector<std::string> errors;
    std::vector<ConnectionState> states;
    std::optional<HubResult> result;
};

// Laps 2 to 40 make the 39. The first line of each topic comes in the answer to Subscribe and not
// as a feed call, so a change to the test archive changes this number.
constexpr std::size_t AllFeeds = 41; // 2 track-status and 39 lap-count lines after the keyframes

// The parameter is the transport, so the test below runs once over each one listed in the
// instantiation.
class HubTransport : public NetTest, public ::testing::WithParamInterface<TransportKind> {};

TEST_P(HubTransport, SubscribesReceivesTheKeyframeAndEveryFeedCallInOrderAndStops) {
    auto options = Options();
    // The last archive line is stamped 4.05 seconds, so at this speed the whole session plays in
    // about half a second.
    options.speed = 8;
    options.connectionTimeout = 1;
    Serve(options);
    Client client(Base());
    client.hub.Start(GetParam());
    ASSERT_TRUE(PumpUntil([&] { return client.hub.state() == ConnectionState::Connected; }));
    EXPECT_EQ(client.hub.transport(), GetParam());
    client.Subscribe({"TrackStatus", "LapCount"});
    // Waits for the answer as well as the feeds, because the checks below read both.
    ASSERT_TRUE(PumpUntil([&] { return client.result && client.feeds.size() == AllFeeds; }))
        << client.feeds.size() << " " << (client.errors.empty() ? "" : client.errors[0]);

    ASSERT_TRUE(client.result->value);
    EXPECT_EQ(boost::json::serialize(client.result->value->at("LapCount")),
              R"({"CurrentLap":1,"TotalLaps":40})");
    // Yellow is stamped 0.200 and lap 2 is stamped 0.250, so the track status call has to come
    // first.
    EXPECT_EQ(client.feeds.front(), R"(TrackStatus {"Status":"2","Message":"Yellow"})");
    EXPECT_EQ(client.feeds.back(), R"(LapCount {"CurrentLap":40})");
    // The state is Closed as soon as Stop returns, but the abort request still has to travel, so
    // the server's list is pumped for it.
    client.hub.Stop();
    EXPECT_EQ(client.hub.state(), ConnectionState::Closed);
    EXPECT_TRUE(client.errors.empty());
    ASSERT_TRUE(PumpUntil([&] {
        for (const auto& request : server->Requests()) {
            if (request.path == "/signalr/abort") return true;
        }
        return false;
    }));
    // Comparing the full list also shows that no reconnect or repeated state happened on the way.
    EXPECT_EQ(client.states,
              (std::vector<ConnectionState>{ConnectionState::Negotiating, ConnectionState::Connecting,
                                            ConnectionState::Connected, ConnectionState::Closed}));
}

INSTANTIATE_TEST_SUITE_P(Transports, HubTransport,
                         ::testing::Values(TransportKind::WebSockets, TransportKind::LongPolling));

TEST_F(NetTest, RequestPreparationRunsPerTypeAndQueryPairsAreEncodedOnceWithoutProtocolNames) {
    Serve(Options());
    Client client(Base());
    std::vector<RequestType> types;
    // Called once for each request the client prepares. The header is set for the start request
    // alone, and the loop below checks that it does not leak into the others.
    client.hub.prepareRequest = [&](RequestType type, HttpHeaders& headers) {
        types.push_back(type);
        if (type == RequestType::Start) headers.Set("Authorization", "Bearer abc");
    };
    client.hub.AddQueryParameter("sessionPath", "2026/a b&c");
    // The protocol sets this name itself, so the pair is dropped with a warning and its value must
    // not reach the server.
    client.hub.AddQueryParameter("connectionToken", "forged");
    client.hub.Start(TransportKind::WebSockets);
    ASSERT_TRUE(PumpUntil([&] { return client.hub.state() == ConnectionState::Connected; }));

    EXPECT_EQ(types,
              (std::vector<RequestType>{RequestType::Negotiate, RequestType::Connect, RequestType::Start}));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "connectionToken is reserved"), 1);
    for (const auto& request : server->Requests()) {
        // The slash, space and ampersand are each encoded once. A second pass would turn %2F into
        // %252F and this search would fail.
        EXPECT_NE(request.query.find("sessionPath=2026%2Fa%20b%26c"), std::string::npos) << request.path;
        EXPECT_EQ(request.query.find("forged"), std::string::npos);
        EXPECT_EQ(!request.authorization.empty(), request.path == "/signalr/start") << request.path;
    }
}

TEST_F(NetTest, UnauthorizedStartAndAFailedReconnectRaiseTheErrorAndClose) {
    auto options = Options();
    options.faults.unauthorizedStart = true;
    Serve(options);
    Client refused(Base());
    refused.hub.Start();
    ASSERT_TRUE(PumpUntil([&] { return refused.hub.state() == ConnectionState::Closed; }));
    EXPECT_EQ(refused.errors, (std::vector<std::string>{"access refused (start answered HTTP status 401)"}));
    // The check works on the error text, so the wording of the message is part of what callers
    // depend on.
    EXPECT_TRUE(IsAccessRefused(refused.errors[0]));

    // The same options are reused with the first fault cleared. Serving again replaces the server,
    // so a new client is needed for its address.
    options.faults.unauthorizedStart = false;
    options.faults.dropAfter = 0.05;
    options.faults.refuseReconnect = true;
    options.disconnectTimeout = 1.5;
    Serve(options);
    Client dropped(Base());
    dropped.hub.Start();
    ASSERT_TRUE(PumpUntil([&] { return dropped.hub.state() == ConnectionState::Connected; }));
    dropped.Subscribe({"LapCount"});
    ASSERT_TRUE(PumpUntil([&] { return dropped.hub.state() == ConnectionState::Reconnecting; }));
    const double lost = engine::Time::RealtimeSinceStartupAsDouble();
    ASSERT_TRUE(PumpUntil([&] { return dropped.hub.state() == ConnectionState::Closed; }, 10));
    // Measured on the loop's simulated time, which moves 0.002 seconds a frame, so the tolerance
    // is 25 frames and does not depend on how busy the machine is. The wait takes about 750
    // frames, each with a real sleep of 2 milliseconds, hence the longer limit of 10 seconds
    // above.
    EXPECT_NEAR(engine::Time::RealtimeSinceStartupAsDouble() - lost, 1.5, 0.05);
    ASSERT_EQ(dropped.errors.size(), 1u);
    EXPECT_EQ(dropped.errors[0].rfind("connection lost", 0), 0u) << dropped.errors[0];
    EXPECT_FALSE(IsAccessRefused(dropped.errors[0]));
    int reconnects = 0;
    for (const auto& request : server->Requests())
        reconnects += request.path == "/signalr/reconnect";
    EXPECT_GE(reconnects, 2); // at once, then again until the disconnect timeout
}

// A cut socket or a close handshake of the server: the client resumes from its cursor and groups token
// at once, and every feed call the server sent in the gap arrives once, in order.
TEST_F(NetTest, AnUnrequestedCloseReconnectsWithTheCursorAndLosesOrRepeatsNothing) {
    struct Case {
        std::string name;
        std::function<void(TimingServer::Faults&)> fault;
    };
    const Case cases[] = {
        {"dropped socket", [](auto& f) { f.dropAfter = 0.2; }},
        {"close handshake", [](auto& f) { f.cleanCloseAfter = 0.2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = Options();
        // At this speed the archive takes about one second, so a fault after 0.2 seconds falls in
        // the middle of the feed and leaves a gap to fill.
        options.speed = 4;
        c.fault(options.faults);
        Serve(options);
        Client client(Base());
        client.hub.Start(TransportKind::WebSockets);
        ASSERT_TRUE(PumpUntil([&] { return client.hub.state() == ConnectionState::Connected; }));
        client.Subscribe({"TrackStatus", "LapCount"});
        // Waits for at least the full number, so that a surplus shows up in the exact count after
        // the flush instead of as a timeout here.
        ASSERT_TRUE(PumpUntil([&] { return client.feeds.size() >= AllFeeds; }, 8));
        ASSERT_TRUE(client.Flushed([&](const auto& condition) { return PumpUntil(condition); }));

        EXPECT_TRUE(client.errors.empty()) << client.errors[0];
        EXPECT_EQ(client.feeds.size(), AllFeeds);
        EXPECT_EQ(std::count(client.states.begin(), client.states.end(), ConnectionState::Reconnecting), 1);
        EXPECT_EQ(client.hub.state(), ConnectionState::Connected);
        // Lap 1 is in the keyframe, so the first call must carry lap 2. A lost, repeated or
        // swapped lap breaks the comparison at its place, and the final 40 shows that the end was
        // reached.
        int lap = 1;
        for (const auto& feed : client.feeds) {
            if (feed.rfind("LapCount", 0) == 0) {
                EXPECT_EQ(feed, "LapCount {\"CurrentLap\":" + std::to_string(++lap) + "}");
            }
        }
        EXPECT_EQ(lap, 40);
        int reconnects = 0;
        for (const auto& request : server->Requests()) {
            if (request.path != "/signalr/reconnect") continue;
            ++reconnects;
            EXPECT_NE(request.query.find("messageId="), std::string::npos);
            // The token decodes to groups+2/, whose plus and slash would be misread by the server
            // if they were sent without encoding.
            EXPECT_NE(request.query.find("groupsToken=groups%2B2%2F"), std::string::npos) << request.query;
        }
        EXPECT_EQ(reconnects, 1);
        client.hub.Stop();
    }
}

TEST_F(NetTest, ASilentServerFallsBackToLongPollingThenFailsWithinTheConnectTimeout) {
    auto options = Options();
    options.faults.silent = true;
    // Applies to each transport attempt in turn, so both run out quickly.
    options.transportConnectTimeout = 0.1;
    Serve(options);
    Client client(Base());
    // With no transport named, the client tries web sockets first and then long polling. The error
    // is raised once, after the last attempt, and not for the first one.
    client.hub.Start();
    ASSERT_TRUE(PumpUntil([&] { return client.hub.state() == ConnectionState::Closed; }, 10));
    EXPECT_EQ(client.hub.transport(), TransportKind::LongPolling);
    EXPECT_EQ(client.errors, (std::vector<std::string>{"the transport did not initialise in time"}));
}

TEST_F(NetTest, KeepAliveTimeoutReconnectsWithTheCursorAndLosesOrRepeatsNothing) {
    auto options = Options();
    // Shorter than the fixture's 2 seconds, so the client notices the silence soon.
    options.keepAlive = 0.5;
    options.speed = 4;
    // The server goes quiet without closing the socket, so the missing keep-alives are the
    // client's sign that the connection is lost.
    options.faults.stallAfter = 0.2;
    options.faults.malformedFrame = true;
    Serve(options);
    Client client(Base());
    client.hub.Start();
    ASSERT_TRUE(PumpUntil([&] { return client.hub.state() == ConnectionState::Connected; }));
    client.Subscribe({"TrackStatus", "LapCount"});
    ASSERT_TRUE(PumpUntil([&] { return client.feeds.size() >= AllFeeds; }, 8));
    ASSERT_TRUE(client.Flushed([&](const auto& condition) { return PumpUntil(condition); }));

    EXPECT_TRUE(client.errors.empty());
    EXPECT_EQ(client.feeds.size(), AllFeeds);
    EXPECT_EQ(std::count(client.states.begin(), client.states.end(), ConnectionState::Reconnecting), 1);
    // A frame that cannot be parsed is logged and skipped; it must neither raise an error nor cost
    // a second reconnect.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "malformed frame"), 1);
    int lap = 1;
    for (const auto& feed : client.feeds) {
        if (feed.rfind("LapCount", 0) == 0) {
            EXPECT_EQ(feed, "LapCount {\"CurrentLap\":" + std::to_string(++lap) + "}");
        }
    }
    EXPECT_EQ(lap, 40);
}

TEST_F(NetTest, ACallWithoutAnswerTimesOutAndPendingCallsFailOnStop) {
    auto options = Options();
    options.faults.subscribeNever = true;
    Serve(options);
    Client client(Base());
    client.hub.Start();
    ASSERT_TRUE(PumpUntil([&] { return client.hub.state() == ConnectionState::Connected; }));
    std::optional<HubResult> timed;
    // This call has its own timeout of 0.2 seconds, while the one after it gives none. The first
    // must expire alone and leave the second pending.
    client.hub.Invoke(
        "Subscribe", boost::json::array{boost::json::array{"LapCount"}},
        [&](const HubResult& r) { timed = r; }, 0.2);
    client.Subscribe({"LapCount"});
    ASSERT_TRUE(PumpUntil([&] { return timed.has_value(); }));
    EXPECT_FALSE(timed->completed);
    EXPECT_FALSE(client.result);
    client.hub.Stop();
    // Stop answers the pending call as not completed before it returns, so a caller is not left
    // waiting. As the close was asked for, it raises no error.
    ASSERT_TRUE(client.result);
    EXPECT_FALSE(client.result->completed);
    EXPECT_TRUE(client.errors.empty());
}

} // namespace
