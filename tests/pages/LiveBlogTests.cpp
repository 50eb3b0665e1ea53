// The live blog: which snapshots name its address and how many requests they send, the address held
// until the page's web view registers, the web view placed over its host tab (following its size,
// blocked under the settings pop-up, left where it was when the tab goes), and the leaderboard's own
// live-blog tab and its place in the leaderboard navigator.
#include "PageFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/WebView.h"
#include "pages/insights/LiveBlogView.h"
#include "pages/layout/OrientationView.h"
#include "pages/leaderboard/LeaderboardViews.h"
#include "pages/leaderboard/LiveBlogView.h"
#include "pages/liveblog/LiveBlogComponent.h"
#include "pages/liveblog/LiveBlogController.h"
#include "pages/liveblog/UpdateLiveBlogCommand.h"
#include "shell/viewport/ViewportMessages.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "views/common/SettingsPopupMessages.h"

using namespace pagetest;
using namespace Korvane;
using StreamFeeds::ContentStreams;

namespace {

// Loopback addresses nobody serves: a load fails at once, without the network.
const std::string BlogA = "http://127.0.0.1:9/blog-a";
const std::string BlogB = "http://127.0.0.1:9/blog-b";

// The parts of a stream that the cases vary. The language is a plain pointer, so it has to outlive
// the entry, as a string literal does.
struct StreamEntry {
    ContentStreams::StreamType type;
    const char* language;
    std::string uri;
};

// Makes three shapes of snapshot: with streams, with an empty stream list, and, when withTopic is
// false, without the ContentStreams topic at all. In the last shape the entries are ignored.
std::shared_ptr<StreamFeeds::OmbrixData2> Snapshot(const std::vector<StreamEntry>& entries, bool withTopic = true) {
    auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
    if (!withTopic) return snapshot;
    snapshot->ContentStreams = std::make_shared<ContentStreams>();
    std::vector<std::shared_ptr<ContentStreams::Stream>> streams;
    for (const auto& entry : entries) {
        auto stream = std::make_shared<ContentStreams::Stream>();
        stream->Type = entry.type;
        stream->Language = entry.language;
        stream->Uri = entry.uri;
        stream->Path = "LiveBlog/" + std::string(entry.language);
        streams.push_back(stream);
    }
    snapshot->ContentStreams->Streams = StreamLibrary::Array<std::shared_ptr<ContentStreams::Stream>>(streams);
    return snapshot;
}

// Kept at file scope because the context is given only the command's type, so a test has no
// instance to ask. Reset it before each case.
int requests = 0;

// Mapped to the same request type as the real command, it counts how often the request is sent
// without touching the model.
class CountingCommand : public Commands::Generic::Command<UpdateLiveBlogCommandRequest> {
public:
    void Execute(const std::shared_ptr<UpdateLiveBlogCommandRequest>&) override {
        ++requests;
        Result();
    }
};

class LiveBlogTest : public PageTest {
protected:
    LiveBlogComponent* PageBlog() const {
        return SessionPageScenes::Context()->gameObject().GetComponentInChildren<LiveBlogComponent>(true);
    }
    // Null when the page has no blog component, so a test can assert on the result before using
    // it.
    engine::WebView* PageWebView() const { return PageBlog() ? PageBlog()->webView.Get() : nullptr; }
};

} // namespace

// Each case runs in a context of its own with a fresh model and controller. Its snapshots go
// through that context's dispatcher, and then the number of requests and the model's final address
// are compared.
TEST_F(LiveBlogTest, OnlyTheFirstEnglishCommentaryStreamNamesTheBlogAndOnlyANewAddressIsAskedFor) {
    using T = ContentStreams::StreamType;
    struct Case {
        const char* name;
        // The outer list is the order of sending, the inner one the streams of a single snapshot.
        // In "the stream goes" the second snapshot has an empty stream list, and BlogA must
        // survive it with no second request.
        std::vector<std::vector<StreamEntry>> snapshots;
        int requests;
        // Nullopt means that no address was ever named. It differs from an empty string, which
        // counts as an address and costs one request.
        std::optional<std::string> url;
    } cases[] = {
        {"English commentary", {{{T::Commentary, "en", BlogA}}}, 1, BlogA},
        {"another language only", {{{T::Commentary, "de", BlogA}}}, 0, std::nullopt},
        {"English audio only", {{{T::Audio, "en", BlogA}}}, 0, std::nullopt},
        {"the language is exact", {{{T::Commentary, "EN", BlogA}}}, 0, std::nullopt},
        {"the first of several", {{{T::Commentary, "fr", BlogB}, {T::Commentary, "en", BlogA}, {T::Commentary, "en", BlogB}}}, 1, BlogA},
        {"the same address again", {{{T::Commentary, "en", BlogA}}, {{T::Commentary, "en", BlogA}}}, 1, BlogA},
        {"a new address", {{{T::Commentary, "en", BlogA}}, {{T::Commentary, "en", BlogB}}}, 2, BlogB},
        {"the stream goes", {{{T::Commentary, "en", BlogA}}, {}}, 1, BlogA},
        {"an empty address is an address", {{{T::Commentary, "en", ""}}, {{T::Commentary, "en", ""}}}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests = 0;
        auto& context = MakeContext("Blog", nullptr, [](TestContext& t) {
            t.singletons = [](TestContext& s) {
                s.MapSingleton<LiveBlogViewModel>();
                s.MapSingleton<LiveBlogController>();
            };
            t.commands = [](TestContext& s) {
                s.MapCommand<UpdateLiveBlogCommandRequest, UpdateLiveBlogCommand>();
                // Both commands answer the same request: the real one writes the address to the
                // model, the other one counts.
                s.MapCommand<UpdateLiveBlogCommandRequest, CountingCommand>();
            };
        });
        Frames(1);
        for (const auto& streams : c.snapshots)
            SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(Snapshot(streams)),
                      context.GetMessageDispatcher());
        // Every case ends with a snapshot that lacks the topic. It must neither send a request nor
        // clear the address, so the expected values are the same as before it.
        SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(Snapshot({}, false)),
                  context.GetMessageDispatcher());
        // The model is reached through the context's own mapping. The lookup is dereferenced
        // unchecked and the cast is static, so both rely on LiveBlogViewModel being mapped as a
        // singleton above.
        auto* dependency = dynamic_cast<const SingletonDependency*>(context.GetDependency(typeid(LiveBlogViewModel)));
        auto model = std::static_pointer_cast<LiveBlogViewModel>(dependency->Instance().Shared);
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(model->LiveBlogUrl(), c.url);
        // Removes the case's context with its controller before the next case builds another one.
        engine::Object::DestroyImmediate(&context.gameObject());
    }
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty()) << "a missing stream is no error";
}

// Runs the command directly, with no context to fill in its model, so each of its two needs can be
// withheld in turn.
TEST_F(LiveBlogTest, TheCommandFailsWithoutAnAddressOrAModel) {
    struct Case {
        std::optional<std::string> url;
        bool model, success;
    } cases[] = {{BlogA, true, true}, {std::nullopt, true, false}, {BlogA, false, false}};
    for (const Case& c : cases) {
        UpdateLiveBlogCommand command;
        if (c.model) command.ViewModel = std::make_shared<LiveBlogViewModel>();
        bool success = false, failed = false;
        auto request = UpdateLiveBlogCommandRequest::InstanceOf()->SetContentUrl(c.url);
        // Both outcomes are recorded separately, so a command that answers twice, or not at all,
        // fails one of the checks below.
        request->SetResponder([&](const Commands::CommandResponsePtr&) { success = true; },
                              [&](const Commands::CommandResponsePtr&) { failed = true; });
        command.SetPayload(request);
        // The call without arguments goes through the ICommand interface and works on the payload
        // set just before, so SetPayload has to come first.
        static_cast<Commands::ICommand&>(command).Execute();
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(failed, !c.success);
        if (c.model) {
            // A failed command must leave the model without an address.
            EXPECT_EQ(command.ViewModel->LiveBlogUrl(), c.success ? c.url : std::nullopt);
        }
    }
}

TEST_F(LiveBlogTest, AnAddressKnownBeforeTheWebViewStartsIsLoadedWhenItRegistersAndChangesInOneFrameUpdateOnce) {
    auto model = std::make_shared<LiveBlogViewModel>();
    int changes = 0;
    model->OnLiveBlogUrlChanged.AddListener([&](const std::string&) { ++changes; });
    // The second call repeats the stored address and must not notify, hence one change and not
    // two.
    model->SetLiveBlogUrl(BlogA).SetLiveBlogUrl(BlogA);
    EXPECT_EQ(changes, 1);

    auto& object = engine::GameObject::Create("LiveBlog");
    auto& view = object.AddComponent<engine::WebView>();
    auto& blog = object.AddComponent<LiveBlogComponent>();
    // The component needs its web view before it registers with the model, because registering
    // loads the held address into it.
    blog.webView = &view;
    EXPECT_EQ(view.url(), "");
    model->SetLiveBlogComponent(&blog);
    EXPECT_EQ(view.url(), BlogA) << "loaded as soon as it registers";
    model->SetLiveBlogUrl(BlogB);
    EXPECT_EQ(view.url(), BlogB) << "a new address goes to it at once";

    // Three changes in one frame: one frame update, in the next frame.
    Frames(2);
    // The count is read after two frames, so updates that belong to the start of the object are
    // not mistaken for the effect of the calls below.
    const int before = blog.FrameUpdates();
    for (int i = 0; i < 3; ++i)
        blog.HandleScreenDimensionsChanged(*ScreenDimensionsChangedMessage::InstanceOf());
    // The calls only ask for an update; none runs within the call itself.
    EXPECT_EQ(blog.FrameUpdates(), before);
    Frames(1);
    EXPECT_EQ(blog.FrameUpdates(), before + 1);
    // Two more frames show that the request is used up and not repeated every frame.
    Frames(2);
    EXPECT_EQ(blog.FrameUpdates(), before + 1);

    engine::Object::DestroyImmediate(&object);
    EXPECT_EQ(model->Component(), nullptr) << "a destroyed component reads as absent";
    model->SetLiveBlogUrl(BlogA);
    // The three changes are BlogA, BlogB and BlogA again. The last one notifies although no
    // component is left to load it.
    EXPECT_EQ(changes, 3);
}

TEST_F(LiveBlogTest, TheHostTabPlacesThePagesWebViewFollowsItAndLeavesItWhereItWas) {
    Open("RaceSessionPage");
    auto* blog = PageBlog();
    ASSERT_NE(blog, nullptr);
    auto* web = PageWebView();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(PageSingleton<LiveBlogViewModel>()->Component(), blog) << "registered when it started";
    EXPECT_FALSE(web->isShowing()) << "hidden until a tab hosts it";
    EXPECT_FALSE(web->zoomEnabled);
    EXPECT_FALSE(web->backButtonEnabled);
    EXPECT_TRUE(web->openLinksInExternalBrowser);

    // The address reaches the web view while it is still hidden, so loading does not wait for a
    // tab to host it.
    Send(Snapshot({{ContentStreams::StreamType::Commentary, "en", BlogA}}));
    EXPECT_EQ(web->url(), BlogA);

    auto& canvas = SessionPageScenes::Context()->gameObject().GetComponentInChildren<engine::Canvas>()->gameObject();
    // The host is made directly under the page's canvas, apart from any navigator, so the test
    // alone decides its place and its lifetime.
    auto* hostObject = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate("LiveBlogView", &canvas);
    ASSERT_NE(hostObject, nullptr);
    auto& host = *hostObject;
    auto& hostRect = *host.GetComponent<engine::RectTransform>();
    // With both anchors and the pivot at the corner, the size delta is the whole size: 300 by 200
    // at offset 10, 20, whatever the size of the canvas.
    hostRect.SetAnchors({0, 0}, {0, 0});
    hostRect.SetPivot({0, 0});
    hostRect.SetAnchoredPosition({10, 20});
    hostRect.SetSizeDelta({300, 200});
    Frames(2);
    EXPECT_TRUE(web->isShowing());
    const engine::Rect placed = LiveBlogComponent::CalcRect(hostRect);
    // Guards the comparison below, which two empty rectangles would also pass.
    EXPECT_GT(placed.width, 0);
    EXPECT_EQ(web->frame(), placed);

    hostRect.SetSizeDelta({320, 240});
    Frames(1);
    EXPECT_EQ(web->frame(), LiveBlogComponent::CalcRect(hostRect)) << "the tab follows its rectangle each frame";

    // The settings pop-up hides the web view; closing it lets it show again.
    SendUsing(ShowSettingsScreenPopupMessage::InstanceOf(), root->GetMessageDispatcher());
    EXPECT_FALSE(web->gameObject().activeSelf());
    SendUsing(HideSettingsScreenPopupMessage::InstanceOf(), root->GetMessageDispatcher());
    EXPECT_TRUE(web->gameObject().activeSelf());

    // Taken before the host is destroyed, since its rectangle cannot be asked afterwards.
    const engine::Rect last = web->frame();
    engine::Object::DestroyImmediate(&host);
    EXPECT_FALSE(web->isShowing());
    EXPECT_FALSE(web->hasReferenceFrame());
    EXPECT_EQ(web->frame(), last) << "it hides where it was";
}

TEST_F(LiveBlogTest, TheLeaderboardListsTheLiveBlogTabAndItsOwnTabLoadsTheAddress) {
    Open("RaceSessionPage");
    auto* navigator = SessionPageScenes::Context()->gameObject().GetComponentInChildren<LeaderboardNavigatorView>();
    ASSERT_NE(navigator, nullptr);
    Send(Snapshot({{ContentStreams::StreamType::Commentary, "en", BlogA}}));
    navigator->TabBar()->SetSelectedIndex(6); // after Laps, Sectors, Best sectors, Tyres, Tyre history, Segments
    Insights::LiveBlogView* host = nullptr;
    // Waits for both the host and the shared web view, as the view may show only some frames after
    // the tab exists.
    FramesUntil([&] {
        host = navigator->gameObject().GetComponentInChildren<Insights::LiveBlogView>();
        return host && PageWebView()->isShowing();
    });
    ASSERT_NE(host, nullptr) << "the leaderboard's last tab is the live blog";
    EXPECT_EQ(PageWebView()->frame(), LiveBlogComponent::CalcRect(*host->gameObject().GetComponent<engine::RectTransform>()));

    // The leaderboard's own form: a web view of its own, loaded on refresh, fading with the tab.
    auto& parent = engine::GameObject::Create("Parent", &navigator->gameObject());
    auto* made = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate("LeaderboardLiveBlogView", &parent);
    // Gives null both when the prototype cannot be made and when it lacks the view, so one
    // assertion covers the two.
    auto* tab = made ? made->GetComponent<Leaderboard::LiveBlogView>() : nullptr;
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->webView.Get(), nullptr);
    Frames(1);
    tab->Show();
    Frames(1);
    // BlogA was known before this tab was made, so the tab has to take it from the model when
    // shown; no change message brings it.
    EXPECT_EQ(tab->webView->url(), BlogA);
    EXPECT_TRUE(tab->webView->isShowing());
    Send(Snapshot({{ContentStreams::StreamType::Commentary, "en", BlogB}}));
    EXPECT_EQ(tab->webView->url(), BlogB);
    // One log line is expected because only BlogB arrived as a change while this tab existed.
    EXPECT_EQ(CountLogged(engine::LogType::Log, "HandleLiveBlogViewModelOnLiveBlogUrlChanged"), 1);
    tab->Hide();
    EXPECT_FALSE(tab->webView->isShowing());
}
