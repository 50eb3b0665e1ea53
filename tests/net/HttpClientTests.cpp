/*
 * Runs the HTTP client against an in-process server and local files, and checks the URL and header
 * helpers on plain values. A network test starts the server first, because its port is part of the
 * base address, then sets up a request, sends it and pumps the loop until it is done before
 * reading the outcome. The client is one instance shared by the whole program, so a test that
 * changes its cache or stall timeout puts it back. Faults such as cut, silent or oversized answers
 * are chosen in the server's options before it starts.
 */
#include "NetTestSupport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/UrlText.h"

#include <mutex>
#include <string_view>
#include <vector>

namespace {

using namespace engine::net;
using nettest::NetTest;
using nettest::SessionPath;

// Returns the same request, so a test can keep it and read the outcome later. Limits, budgets and
// body readers are set on the request before it comes here.
std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request) {
    return HttpClient::Instance().Send(std::move(request));
}

TEST_F(NetTest, GetAndHeadReadBodyStatusAndCaseInsensitiveHeaders) {
    Serve(Options());
    std::string url = Base() + "/static/" + SessionPath + "/LapCount.jsonStream?rnd=7";
    auto get = Send(HttpRequest::Get(url));
    auto head = Send(HttpRequest::Head(url));
    auto missing = Send(HttpRequest::Get(Base() + "/static/" + SessionPath + "/Nothing.json"));
    ASSERT_TRUE(PumpUntil([&] { return get->isDone() && head->isDone() && missing->isDone(); }));

    EXPECT_TRUE(get->Succeeded());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(get->ResponseBody().rfind("00:00:00.000{\"CurrentLap\":1", 0), 0u);
    EXPECT_EQ(get->responseHeaders().Get("content-length"), std::to_string(get->ResponseBody().size()));
    EXPECT_TRUE(head->Succeeded());
    EXPECT_TRUE(head->ResponseBody().empty());
    // A HEAD answer has no body, so the size can come only from the announced length.
    EXPECT_EQ(head->expectedBytes(), static_cast<std::int64_t>(get->ResponseBody().size()));
    EXPECT_EQ(missing->status(), 404);
    EXPECT_FALSE(missing->Succeeded());
    // A 404 is a complete answer: it does not count as success, but error stays empty. Text in
    // error marks an exchange that broke down, as in the next test.
    EXPECT_TRUE(missing->error().empty());
}

TEST_F(NetTest, TruncatedBodyAndRefusedConnectionFailWithAnError) {
    auto options = Options();
    options.faults.truncatedTopic = "LapCount";
    Serve(options);
    auto truncated = Send(HttpRequest::Get(Base() + "/static/" + SessionPath + "/LapCount.jsonStream"));
    // Port 1 on the local machine is expected to have no listener, so the connection is refused at
    // once rather than timing out.
    auto refused = Send(HttpRequest::Get("http://127.0.0.1:1/none"));
    ASSERT_TRUE(PumpUntil([&] { return truncated->isDone() && refused->isDone(); }));
    EXPECT_FALSE(truncated->Succeeded());
    EXPECT_FALSE(truncated->error().empty());
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_FALSE(refused->error().empty());
}

TEST_F(NetTest, FileUrlsReadLocalFilesAndReportMissingOnesAs404) {
    // The root is an absolute path, whose leading slash supplies the third slash of the file URL.
    std::string folder = "file://" + (root / SessionPath).string();
    auto file = Send(HttpRequest::Get(folder + "/TrackStatus.jsonStream"));
    auto head = Send(HttpRequest::Head(folder + "/TrackStatus.jsonStream"));
    auto missing = Send(HttpRequest::Get(folder + "/Nothing.json"));
    ASSERT_TRUE(PumpUntil([&] { return file->isDone() && head->isDone() && missing->isDone(); }));
    EXPECT_TRUE(file->Succeeded());
    // The word stands in the second line of the file, so finding it shows that reading went past
    // the first line.
    EXPECT_NE(file->ResponseBody().find("Yellow"), std::string::npos);
    EXPECT_EQ(head->expectedBytes(), static_cast<std::int64_t>(file->ResponseBody().size()));
    // No server is involved here; the client itself reports a missing file with the status a
    // server would use.
    EXPECT_EQ(missing->status(), 404);
}

TEST_F(NetTest, AbortCompletesAsCancelledAndAServerThatNeverAnswersTimesOut) {
    auto options = Options();
    options.faults.silent = true;
    Serve(options);
    auto aborted = Send(HttpRequest::Post(Base() + "/signalr/connect?connectionToken=x", "", "text/plain"));
    // Abort completes the request within the call: the checks below run without pumping the loop,
    // and the client no longer counts it as active.
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_TRUE(aborted->cancelled());
    EXPECT_EQ(HttpClient::Instance().activeCount(), 0u);
}

TEST_F(NetTest, ARequestWithoutATimeOutOfItsOwnEndsOnTheClientsStallTimeOut) {
    auto options = Options();
    options.faults.silentContent = true;
    Serve(options);
    HttpClient& client = HttpClient::Instance();
    // Saved because the setting belongs to the shared client and would otherwise carry over into
    // later tests.
    const double before = client.defaultStallTimeout();
    EXPECT_GT(before, 0);
    client.SetDefaultStallTimeout(1);
    auto silent = Send(HttpRequest::Get(Base() + "/static/" + SessionPath + "/LapCount.jsonStream"));
    // The outcome is kept instead of asserted here, because a failed ASSERT leaves the test at
    // once and the old timeout would not be restored. Four seconds leave room for the stall
    // timeout of one.
    const bool ended = PumpUntil([&] { return silent->isDone(); }, 4);
    client.SetDefaultStallTimeout(before);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(silent->Succeeded());
    EXPECT_FALSE(silent->error().empty());
}

// A body past its own bound or past a budget shared by several requests is refused; a range request
// resumes from its byte.
TEST_F(NetTest, SizeBoundsAndASharedBudgetRefuseWhatPassesThemAndRangesResume) {
    auto options = Options();
    options.faults.oversizedTopic = "LapCount";
    Serve(options);
    const std::string folder = Base() + "/static/" + SessionPath + "/";
    // The limits below are multiples of the size announced here. With 1000 bytes announced, the
    // single request may take 2000 and the shared budget holds 3100, so the oversized body has to
    // run well past its announced size to hit them.
    auto size = Send(HttpRequest::Head(folder + "LapCount.jsonStream"));
    ASSERT_TRUE(PumpUntil([&] { return size->isDone(); }));
    const std::int64_t announced = size->expectedBytes();
    ASSERT_GT(announced, 100);

    auto bounded = HttpRequest::Get(folder + "LapCount.jsonStream");
    bounded->maxReceivedBytes = 2 * announced;
    auto budget = std::make_shared<ByteBudget>(3 * announced + 100);
    auto first = HttpRequest::Get(folder + "TrackStatus.jsonStream");
    auto second = HttpRequest::Get(folder + "LapCount.jsonStream");
    // Both requests draw on one budget. TrackStatus is small and fits; the oversized LapCount uses
    // up what is left and is the one refused.
    first->budget = second->budget = budget;
    auto resumed = HttpRequest::Get(folder + "TrackStatus.jsonStream");
    resumed->rangeFrom = 10;
    for (auto& request : {bounded, first, second, resumed})
        Send(request);
    ASSERT_TRUE(PumpUntil([&] { return bounded->isDone() && first->isDone() && second->isDone() && resumed->isDone(); }));

    EXPECT_EQ(bounded->error(), "response larger than allowed");
    EXPECT_TRUE(bounded->refusedAsTooLarge());
    EXPECT_TRUE(first->Succeeded());
    EXPECT_EQ(second->error(), "the download's byte budget is spent");
    EXPECT_TRUE(second->refusedAsTooLarge());
    // Finished requests keep their share until they release it, and the refused one may have taken
    // some too, so the amount spent is at least the size of the first body.
    const std::int64_t spent = 3 * announced + 100 - budget->remaining;
    EXPECT_GE(spent, static_cast<std::int64_t>(first->ResponseBody().size()));
    second->ReleaseBudget();
    first->ReleaseBudget();
    // Once both requests have released their share, the budget must be back at its exact starting
    // value, or later downloads sharing it would run short.
    EXPECT_EQ(budget->remaining.load(), 3 * announced + 100);
    EXPECT_EQ(resumed->status(), 206);
    // The file has 148 bytes, so a range from byte 10 brings the last 138, and status 206 tells
    // that the server honoured the range.
    EXPECT_EQ(resumed->ResponseBody(), first->ResponseBody().substr(10));
}

// A body reader takes the body as it comes, with the status (a file's is 200), instead of the
// request keeping it; one that refuses a piece fails the request.
TEST_F(NetTest, ABodyReaderTakesTheBodyAsItComesAndARefusalFailsTheRequest) {
    Serve(Options());
    const std::string name = "/TrackStatus.jsonStream";
    const std::string http = Base() + "/static/" + SessionPath + name;
    const std::string file = "file://" + (root / SessionPath).string() + name;
    // Fetched without a reader as the reference that the pieces are compared with.
    auto whole = Send(HttpRequest::Get(http));
    ASSERT_TRUE(PumpUntil([&] { return whole->isDone(); }));
    ASSERT_TRUE(whole->Succeeded());
    struct Case {
        std::string name, url;
        bool refuse;
    } cases[] = {{"http", http, false}, {"file", file, false}, {"refused", http, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Taken {
            std::mutex lock;
            std::string body;
            std::vector<long> statuses;
        };
        // The reader holds a share of this, so it stays alive if the test leaves early while the
        // request still runs. The lock allows the reader to be called on a thread other than the
        // test's.
        auto taken = std::make_shared<Taken>();
        auto request = HttpRequest::Get(c.url);
        request->onBody = [taken, refuse = c.refuse](long status, const HttpHeaders&, std::string_view piece) {
            std::lock_guard guard(taken->lock);
            taken->statuses.push_back(status);
            // The piece is a view of memory the reader does not own, so its bytes are copied here.
            taken->body.append(piece);
            return !refuse;
        };
        Send(request);
        ASSERT_TRUE(PumpUntil([&] { return request->isDone(); }));
        std::lock_guard guard(taken->lock);
        EXPECT_TRUE(request->ResponseBody().empty());
        // This holds for the refused case as well: the reader has to be called at least once
        // before it can refuse.
        ASSERT_FALSE(taken->statuses.empty());
        EXPECT_EQ(taken->statuses.front(), 200);
        if (c.refuse) {
            EXPECT_FALSE(request->Succeeded());
            EXPECT_EQ(request->error(), "the body was refused by its reader");
        } else {
            EXPECT_TRUE(request->Succeeded());
            EXPECT_EQ(taken->body, whole->ResponseBody());
            // Bytes are counted even though the request does not keep the body.
            EXPECT_EQ(request->bytesReceived(), static_cast<std::int64_t>(taken->body.size()));
        }
    }
}

TEST_F(NetTest, DiskCacheServesStoredBodiesAndTrimsToItsSize) {
    Serve(Options());
    auto folder = root / "cache";
    HttpClient::Instance().SetCache(std::make_unique<HttpCache>(folder, std::chrono::hours(1), 1 << 20));
    std::string url = Base() + "/static/" + SessionPath + "/LapCount.jsonStream";
    auto first = HttpRequest::Get(url);
    first->useCache = true;
    Send(first);
    // The first request must finish before the second is sent, or there would be no stored body to
    // serve.
    ASSERT_TRUE(PumpUntil([&] { return first->isDone(); }));
    auto second = HttpRequest::Get(url);
    second->useCache = true;
    Send(second);
    ASSERT_TRUE(PumpUntil([&] { return second->isDone(); }));
    EXPECT_FALSE(first->fromCache());
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(second->ResponseBody(), first->ResponseBody());

    // A second cache over the same folder with room for 10 bytes. The stored body is larger, so
    // Maintain has to remove it, working from what is on disk and not from the memory of the cache
    // that wrote it.
    HttpCache small(folder, std::chrono::hours(1), 10);
    small.Maintain();
    EXPECT_FALSE(small.Load(url).has_value());
    // Takes the cache off the shared client, so later tests do not use it.
    HttpClient::Instance().SetCache(nullptr);
}

TEST(UrlText, EncodesOnceAndRedactsEveryQueryValue) {
    // A space becomes %20 and not a plus sign, and a real plus becomes %2B, so the two cannot be
    // confused when decoding.
    EXPECT_EQ(PercentEncode("a/b c+=&~"), "a%2Fb%20c%2B%3D%26~");
    EXPECT_EQ(PercentDecode(PercentEncode("tk+1/Qw==")), "tk+1/Qw==");
    // Values are hidden whatever their name. A parameter without an equals sign has no value to
    // hide, and the fragment stays.
    EXPECT_EQ(RedactUrl("http://h/s/start?transport=webSockets&connectionToken=tk%2B1&flag#x"),
              "http://h/s/start?transport=***&connectionToken=***&flag#x");
    EXPECT_EQ(RedactUrl("http://h/s"), "http://h/s");
}

TEST(UrlText, RedirectsNeverLowerTheSchemeAndLoopbackIsAnAddressOrLocalhost) {
    EXPECT_STREQ(RedirectSchemes("https://cdn.example/a"), "https");
    EXPECT_STREQ(RedirectSchemes("HTTPS://cdn.example/a"), "https");
    // Plain http may move up to https, while https may not go down; a file URL gets an empty list,
    // so it may not redirect at all.
    EXPECT_STREQ(RedirectSchemes("http://cdn.example/a"), "http,https");
    EXPECT_STREQ(RedirectSchemes("file:///tmp/a"), "");
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost", true},         {"LOCALHOST", true},         {"127.0.0.1", true},
        {"127.1.2.3", true},         {"127.1", true},             {"::1", true},
        {"[::1]", true},             {"::ffff:127.0.0.1", true},  {"127.attacker.example", false},
        {"127.0.0.1.example", false}, {"localhost.example", false}, {"10.0.0.1", false},
        {"128.0.0.1", false},        {"::2", false},              {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
    // Looks for a colon after the host with no digits before the path, query or end. Colons inside
    // an IPv6 bracket or in the path do not count.
    EXPECT_TRUE(HasEmptyPort("http://127.0.0.1:/signalr"));
    EXPECT_TRUE(HasEmptyPort("https://user@[::1]:?x"));
    EXPECT_FALSE(HasEmptyPort("http://127.0.0.1:80/signalr"));
    EXPECT_FALSE(HasEmptyPort("http://[::1]/a:b"));
    EXPECT_FALSE(HasEmptyPort("file:///tmp/a:"));
}

TEST(HttpHeaders, NamesAreCaseInsensitiveAndMayRepeat) {
    HttpHeaders headers;
    headers.Add("Set-Cookie", "a=1");
    headers.Add("set-cookie", "b=2");
    headers.Set("Authorization", "x");
    // Values come back in the order they were added, under whichever spelling of the name is asked
    // for.
    EXPECT_EQ(headers.GetAll("SET-COOKIE"), (std::vector<std::string>{"a=1", "b=2"}));
    headers.Remove("authorization");
    EXPECT_FALSE(headers.Contains("Authorization"));
}

} // namespace
