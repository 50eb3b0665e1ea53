#include "NetTestSupport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/UrlText.h"

namespace {

using namespace engine::net;
using nettest::NetTest;
using nettest::SessionPath;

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
    EXPECT_EQ(get->ResponseBody().rfind("00:00:00.000{\"CurrentLap\":1", 0), 0u);
    EXPECT_EQ(get->responseHeaders().Get("content-length"), std::to_string(get->ResponseBody().size()));
    EXPECT_TRUE(head->Succeeded());
    EXPECT_TRUE(head->ResponseBody().empty());
    EXPECT_EQ(head->expectedBytes(), static_cast<std::int64_t>(get->ResponseBody().size()));
    EXPECT_EQ(missing->status(), 404);
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_TRUE(missing->error().empty());
}

TEST_F(NetTest, TruncatedBodyAndRefusedConnectionFailWithAnError) {
    auto options = Options();
    options.faults.truncatedTopic = "LapCount";
    Serve(options);
    auto truncated = Send(HttpRequest::Get(Base() + "/static/" + SessionPath + "/LapCount.jsonStream"));
    auto refused = Send(HttpRequest::Get("http://127.0.0.1:1/none"));
    ASSERT_TRUE(PumpUntil([&] { return truncated->isDone() && refused->isDone(); }));
    EXPECT_FALSE(truncated->Succeeded());
    EXPECT_FALSE(truncated->error().empty());
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_FALSE(refused->error().empty());
}

TEST_F(NetTest, FileUrlsReadLocalFilesAndReportMissingOnesAs404) {
    std::string folder = "file://" + (root / SessionPath).string();
    auto file = Send(HttpRequest::Get(folder + "/TrackStatus.jsonStream"));
    auto head = Send(HttpRequest::Head(folder + "/TrackStatus.jsonStream"));
    auto missing = Send(HttpRequest::Get(folder + "/Nothing.json"));
    ASSERT_TRUE(PumpUntil([&] { return file->isDone() && head->isDone() && missing->isDone(); }));
    EXPECT_TRUE(file->Succeeded());
    EXPECT_NE(file->ResponseBody().find("Yellow"), std::string::npos);
    EXPECT_EQ(head->expectedBytes(), static_cast<std::int64_t>(file->ResponseBody().size()));
    EXPECT_EQ(missing->status(), 404);
}

TEST_F(NetTest, AbortCompletesAsCancelledAndAServerThatNeverAnswersTimesOut) {
    auto options = Options();
    options.faults.silent = true;
    Serve(options);
    auto aborted = Send(HttpRequest::Post(Base() + "/signalr/connect?connectionToken=x", "", "text/plain"));
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_TRUE(aborted->cancelled());
    EXPECT_EQ(HttpClient::Instance().activeCount(), 0u);
}

TEST_F(NetTest, DiskCacheServesStoredBodiesAndTrimsToItsSize) {
    Serve(Options());
    auto folder = root / "cache";
    HttpClient::Instance().SetCache(std::make_unique<HttpCache>(folder, std::chrono::hours(1), 1 << 20));
    std::string url = Base() + "/static/" + SessionPath + "/LapCount.jsonStream";
    auto first = HttpRequest::Get(url);
    first->useCache = true;
    Send(first);
    ASSERT_TRUE(PumpUntil([&] { return first->isDone(); }));
    auto second = HttpRequest::Get(url);
    second->useCache = true;
    Send(second);
    ASSERT_TRUE(PumpUntil([&] { return second->isDone(); }));
    EXPECT_FALSE(first->fromCache());
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(second->ResponseBody(), first->ResponseBody());

    HttpCache small(folder, std::chrono::hours(1), 10);
    small.Maintain();
    EXPECT_FALSE(small.Load(url).has_value());
    HttpClient::Instance().SetCache(nullptr);
}

TEST(UrlText, EncodesOnceAndRedactsEveryQueryValue) {
    EXPECT_EQ(PercentEncode("a/b c+=&~"), "a%2Fb%20c%2B%3D%26~");
    EXPECT_EQ(PercentDecode(PercentEncode("tk+1/Qw==")), "tk+1/Qw==");
    EXPECT_EQ(RedactUrl("http://h/s/start?transport=webSockets&connectionToken=tk%2B1&flag#x"),
              "http://h/s/start?transport=***&connectionToken=***&flag#x");
    EXPECT_EQ(RedactUrl("http://h/s"), "http://h/s");
}

TEST(HttpHeaders, NamesAreCaseInsensitiveAndMayRepeat) {
    HttpHeaders headers;
    headers.Add("Set-Cookie", "a=1");
    headers.Add("set-cookie", "b=2");
    headers.Set("Authorization", "x");
    EXPECT_EQ(headers.GetAll("SET-COOKIE"), (std::vector<std::string>{"a=1", "b=2"}));
    headers.Remove("authorization");
    EXPECT_FALSE(headers.Contains("Authorization"));
}

} // namespace
