/*
 * Drives a WebView through real page loads from a local HTTP server and records what its events
 * report. The fixture writes one page to a temporary folder for the whole suite, while each test
 * gets its own server, view and records. Loading needs both engine steps and real time, so tests
 * call Load and then RunUntil until a listener has noted the result. Fades and frame changes
 * depend on engine time alone and are moved on with Frames.
 */
#include "EngineTestSupport.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/platform/WebView.h"
#include "support/LocalHttpServer.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class WebViewTest : public EngineTest {
protected:
    // Runs before any fixture is constructed, which matters because the server member takes the
    // folder in its initialiser. The process id keeps test processes that run at the same time out
    // of each other's folder.
    static void SetUpTestSuite() {
        folder = std::filesystem::temp_directory_path() / ("timing-webview-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the page is fully written
        // before a server reads it. Its title mixes tag case, line breaks, repeated spaces and an
        // entity, to be read as "Live & blog".
        std::ofstream(folder / "blog.html")
            << "<html><HEAD><Title>\n  Live  &amp; blog </title></head></html>";
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }
    void SetUp() override {
        EngineTest::SetUp();
        view = &GameObject::Create("LiveBlog").AddComponent<WebView>();
        view->OnPageFinished.AddListener([this](int status, const std::string& url) {
            loaded.push_back(std::to_string(status) + " " + url);
        });
        view->OnPageErrorReceived.AddListener([this](int, const std::string&) { ++failures; });
    }
    // Gives up after 300 steps, which is 10 seconds of engine time and at least 3 seconds of real
    // time. The final call to done counts a condition that became true in the last step.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i) {
            loop.Step(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    static inline std::filesystem::path folder;
    testsupport::LocalHttpServer server{folder};
    WebView* view = nullptr;
    std::vector<std::string> loaded;
    int failures = 0;
};

TEST_F(WebViewTest, RefusesAddressesThatAreNoWebPages) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/a", "about:blank",
                            "", "http:///no-host", "intent://scan/#Intent;end"}) {
        EXPECT_FALSE(view->Load(url)) << url;
        EXPECT_FALSE(view->loading()) << url;
        EXPECT_TRUE(Logged(LogType::Warning, "only http and https pages open")) << url;
    }
    // Only refused addresses came before, so the view has no page to hand to the browser.
    view->OpenInSystemBrowser();
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_FALSE(OpenInSystemBrowser("file:///etc/passwd"));
}

TEST_F(WebViewTest, LoadedPageGivesStatusAndTitleAndOpensOnlyOnTheUsersAction) {
    ASSERT_TRUE(view->Load(server.Url("blog.html")));
    EXPECT_EQ(view->caption(), server.Url("blog.html"));
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
    EXPECT_THAT(loaded, ElementsAre("200 " + server.Url("blog.html")));
    EXPECT_EQ(view->title(), "Live & blog");
    EXPECT_EQ(view->caption(), "Live & blog");
    EXPECT_TRUE(Application::openedURLs().empty());
    view->OpenInSystemBrowser();
    EXPECT_THAT(Application::openedURLs(), ElementsAre(server.Url("blog.html")));

    // Without this the next RunUntil would return at once on the entry of the first page.
    loaded.clear();
    ASSERT_TRUE(view->Load(server.Url("gone.html")));
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
    EXPECT_THAT(loaded, ElementsAre("404 " + server.Url("gone.html")));
    // A 404 answer is still a finished page with a status; a refused connection has none and
    // arrives through the error listener instead.
    ASSERT_TRUE(view->Load("http://127.0.0.1:1/refused"));
    ASSERT_TRUE(RunUntil([&] { return failures == 1; }));
}

TEST_F(WebViewTest, UrlsAreEncodedUnlessTakenAsTheyAre) {
    view->Load("http://127.0.0.1:1/blog?q=a b&l=é");
    EXPECT_EQ(view->url(), "http://127.0.0.1:1/blog?q=a%20b&l=%C3%A9");
    // Passing true keeps the address as written, so the existing %20 is left alone.
    view->Load("http://127.0.0.1:1/a%20b", true);
    EXPECT_EQ(view->url(), "http://127.0.0.1:1/a%20b");
}

TEST_F(WebViewTest, ShowsAndHidesWithAFadeAndFollowsItsReferenceFrame) {
    int shown = 0;
    view->Show(true, WebViewTransitionEdge::None, 0.4f, [&] { ++shown; });
    EXPECT_TRUE(view->isShowing());
    // Half of the 0.4 second fade has passed after 0.2 seconds, hence alpha 0.5. The callback has
    // to wait for the end of the fade.
    Frames(1, 0.2);
    EXPECT_NEAR(view->alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(shown, 0);
    Frames(1, 0.2);
    EXPECT_FLOAT_EQ(view->alpha(), 1);
    EXPECT_EQ(shown, 1);
    view->Hide();
    EXPECT_FALSE(view->isShowing());
    EXPECT_FLOAT_EQ(view->alpha(), 0);

    Rect reference(10, 20, 300, 400);
    view->SetReferenceFrame([&] { return reference; });
    Frames(1);
    EXPECT_EQ(view->frame(), reference);
    // The callback is removed before the next frame, so this new rectangle is not picked up and
    // the view keeps the last frame it was given.
    reference = Rect(0, 0, 50, 50);
    view->SetReferenceFrame({});
    Frames(1);
    EXPECT_EQ(view->frame(), Rect(10, 20, 300, 400));
}

} // namespace
