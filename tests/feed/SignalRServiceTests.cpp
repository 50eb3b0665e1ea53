/*
 * Drives SignalRService2 against a timing server on the loopback address and checks what its
 * events report. The fixture registers one service object in a test context and turns its error,
 * keyframe and delta events into two lists of strings, from which a test reads content and order.
 * A test that connects calls Serve first, passes Hub() to Connect, then pumps the loop until the
 * lists or the connection show the awaited state. The authorization test needs no server, because
 * it calls PrepareRequest directly and inspects the headers.
 */
#include "feed/signalr/SignalRService2.h"
#include "framework/ContextTestSupport.h"
#include "net/NetTestSupport.h"
#include "ui/localisation/LocalisationController.h"

#include <boost/json/serialize.hpp>

namespace {

using namespace frameworktest;
using namespace StreamFeeds;
using engine::net::HttpHeaders;
using engine::net::signalr::RequestType;

class SignalRServiceTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        root = nettest::WriteArchive();
        MakeContext("Application", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationModel>();
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationController>();
                // The context is given the same object the fixture holds, so calls and listeners
                // on service act on the one the context knows.
                t.MapSingleton<SignalRService2>(service);
            };
        });
        Frames(1);
        service->OnError.AddListener([this](const std::string& error) { errors.push_back(error); });
        // A keyframe is reduced to its number of topics; as_object throws if the value is not a
        // JSON object. Keyframes and deltas share one list so that their relative order can be
        // compared.
        service->OnKeyframe.AddListener([this](const boost::json::value& keyframe) {
            heard.push_back("keyframe " + std::to_string(keyframe.as_object().size()));
        });
        service->OnDelta.AddListener(
            [this](const boost::json::value& delta, const std::string& channel, engine::DateTime) {
                heard.push_back(channel + " " + boost::json::serialize(delta));
            });
    }
    // The order matters: the service disconnects and gets two frames to wind down while the server
    // still exists, and the archive directory goes last, after the server that was set up with it.
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        service->Disconnect();
        Frames(2);
        server.reset();
        FrameworkTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    void Serve(TimingServer::ServerOptions options) {
        server = std::make_unique<TimingServer::Server>(options);
    }
    // Dereferences server for its port, so Serve must have run before.
    std::string Hub() const { return "http://127.0.0.1:" + std::to_string(server->Port()) + "/signalr"; }
    bool PumpUntil(const std::function<bool()>& condition, double seconds = 5) {
        return nettest::PumpUntil(*loop, condition, seconds);
    }
    // Connect hands the service its url and token, and the immediate Disconnect means no request
    // has to succeed. PrepareRequest is then called by hand, so the answer is the header as the
    // service left it: added, kept, or removed (nullopt).
    std::optional<std::string> Authorization(const std::string& url, const std::string& token,
                                             RequestType type,
                                             std::optional<std::string> present = std::nullopt) {
        service->Connect(url, "", {}, token, 0);
        service->Disconnect();
        HttpHeaders headers;
        if (present) headers.Set("Authorization", *present);
        service->PrepareRequest(type, headers);
        return headers.Get("Authorization");
    }

    std::filesystem::path root;
    std::unique_ptr<TimingServer::Server> server;
    std::shared_ptr<SignalRService2> service = std::make_shared<SignalRService2>();
    std::vector<std::string> errors;
    std::vector<std::string> heard;
};

TEST_F(SignalRServiceTest, AuthorizationGoesOnStartOnlyWithTheSchemeByTokenLengthAndNeverInTheClear) {
    const std::string local = "http://127.0.0.1:9/signalr";
    // The two lengths sit on either side of the switch: 100 characters still give Basic, 101 give
    // Bearer.
    std::string t100(100, 'a'), t101(101, 'a');
    EXPECT_EQ(Authorization(local, t100, RequestType::Start), "Basic " + t100);
    EXPECT_EQ(Authorization(local, t101, RequestType::Start), "Bearer " + t101);
    EXPECT_EQ(Authorization("https://timing.example/signalr", t100, RequestType::Start), "Basic " + t100);
    EXPECT_EQ(Authorization(local, "", RequestType::Start), std::nullopt);
    // A header already present on Start is kept, although a token is set.
    EXPECT_EQ(Authorization(local, t100, RequestType::Start, "Bearer kept"), "Bearer kept");
    // On every other request type the header is taken off, even one that was there before.
    for (RequestType type :
         {RequestType::Negotiate, RequestType::Connect, RequestType::Poll, RequestType::Send,
          RequestType::Reconnect, RequestType::Abort, RequestType::Ping})
        EXPECT_EQ(Authorization(local, t100, type, "Basic x"), std::nullopt);

    // Plain http to a host that is not loopback gets no header. The second name merely begins with
    // "127.", so a prefix test on the host would wrongly accept it.
    EXPECT_EQ(Authorization("http://10.0.0.8/signalr", t100, RequestType::Start), std::nullopt);
    EXPECT_EQ(Authorization("http://127.attacker.example/signalr", t100, RequestType::Start), std::nullopt);
    EXPECT_EQ(Authorization("http://localhost:9/signalr", t100, RequestType::Start), "Basic " + t100);
    EXPECT_EQ(Authorization("http://[::1]:9/signalr", t100, RequestType::Start), "Basic " + t100);
    // One warning for each of the two refused hosts above; the accepted calls and the empty token
    // add none.
    EXPECT_EQ(CountLogged(engine::LogType::Warning, "only over https or to a loopback host"), 2);
    EXPECT_EQ(Authorization(local, "abc\r\nX-Evil: 1", RequestType::Start), std::nullopt);
    EXPECT_EQ(CountLogged(engine::LogType::Error, "control characters"), 1);
    // The rejected token must not reach the log either, so its text is searched for in each line.
    for (const auto& line : logs)
        EXPECT_EQ(line.text.find("X-Evil"), std::string::npos);
}

TEST_F(SignalRServiceTest, FeedCallsBeforeTheResultAreHeldAndDeliveredAfterTheKeyframeInOrder) {
    auto options = nettest::ServerOptionsFor(root);
    // Three feed calls go out ahead of the subscription result, so the four entries awaited below
    // are one keyframe plus three deltas.
    options.faults.feedBeforeResult = 3;
    options.faults.subscribeDelay = 0.1;
    options.speed = 0.01; // nothing more due during the test
    Serve(options);
    service->Connect(Hub(), "a=1&b&c=x=y&sessionPath=2026%2Fx", {"LapCount", "TrackStatus"}, "", 0);
    // Stopping on an error as well ends a failed run at once instead of after the full wait.
    ASSERT_TRUE(PumpUntil([&] { return heard.size() >= 4 || !errors.empty(); }));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"keyframe 2", R"(TrackStatus {"Status":"2","Message":"Yellow"})",
                                        R"(LapCount {"CurrentLap":2})",
                                        R"(TrackStatus {"Status":"1","Message":"AllClear"})"}));
    auto negotiate = server->Requests().front();
    EXPECT_EQ(negotiate.path, "/signalr/negotiate");
    // The query is split at the first "=" of each part, so c has the value "x=y" and its "=" is
    // sent as %3D. The %2F stays encoded once, and "b", which has no "=", is dropped.
    EXPECT_NE(negotiate.query.find("&a=1&c=x%3Dy&sessionPath=2026%2Fx"), std::string::npos)
        << negotiate.query;
    EXPECT_EQ(negotiate.query.find("&b"), std::string::npos);
}

TEST_F(SignalRServiceTest, AMissingResultFailsTheSubscription) {
    auto options = nettest::ServerOptionsFor(root);
    options.faults.omitResult = true;
    Serve(options);
    service->Connect(Hub(), "", {"SessionInfo"}, "", 0);
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"Subscription failed."});
    EXPECT_TRUE(heard.empty());
}

TEST_F(SignalRServiceTest, ADisconnectWhileOpeningLeavesNothingRunningAndRaisesNothing) {
    auto options = nettest::ServerOptionsFor(root);
    options.faults.silent = true;
    Serve(options);
    service->Connect(Hub(), "", {"LapCount"}, "", 0);
    // Waits for the connection object to exist, so that Disconnect hits an opening under way and
    // not an idle service.
    ASSERT_TRUE(PumpUntil([&] { return service->Connection() != nullptr; }));
    service->Disconnect();
    // Extra frames give a late callback the chance to show up in errors before the checks.
    Frames(3);
    EXPECT_EQ(service->Connection(), nullptr);
    EXPECT_TRUE(errors.empty());
}

} // namespace
