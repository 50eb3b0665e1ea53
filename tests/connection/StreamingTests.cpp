// The feed service, controller and model in a root context over a loaded race, and the content
// server's address rules.
#include "ConnectionTestSupport.h"
#include "feed/negotiation/ContentUrls.h"
#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "feed/streaming/DeltaLoadedMessage.h"
#include "feed/streaming/KeyframeLoadedMessage.h"
#include "feed/streaming/OmbrixController.h"
#include "feed/streaming/UpdateCurrentDeltaCommand.h"
#include "feed/streaming/UpdateCurrentDeltaCommandRequest.h"
#include "framework/ContextTestSupport.h"
#include "framework/Framework.h"
#include "playback/InitPlaybackModelCommand.h"
#include "playback/UpdateDeltaTimeCommand.h"
#include "tools/feed/ArchiveLoader.h"

namespace {

using namespace frameworktest;
using namespace StreamFeeds;
using engine::LogType;

// Sends signals and clock messages into a context that holds the streaming objects and reads the
// results from a listener, the clock and the log. FeedListener, mapped beside the controller,
// records what is announced. Some answers arrive within the call, while those that go through the
// queue need Frames first. The fixture maps its own members, so a case can drive the service and
// look into the model directly. A seek needs data, so the cases load the race first, except where
// the failure itself is checked. The address cases use no context and compare plain strings.
TEST(ContentUrlsTest, SessionFoldersNamedByTheServerStayUnderTheContentBase) {
    const std::string base = "http://127.0.0.1:8080/static/";
    // A nullopt stands for a refused path. Resolving "/etc/" lands outside "/static/" and is
    // refused, while appending it gives ".../static//etc/", which is still below the base folder
    // and is accepted.
    struct Case {
        std::string path;
        std::optional<std::string> resolved, concatenated;
    };
    // What counts is where a climbing path ends: "2024/../2025/race/" comes back under the base
    // and is kept in its short form, "../private/" does not. Encoded dots, line breaks and a query
    // are refused by both functions.
    const Case cases[] = {
        {"2024/race/", base + "2024/race/", base + "2024/race/"},
        {"2024/../2025/race/", base + "2025/race/", base + "2025/race/"},
        {"../private/", std::nullopt, std::nullopt},
        // Appended, these stay on the base's host below its folder, however odd.
        {"/static/2024/race/", base + "2024/race/", base + "/static/2024/race/"},
        {"/etc/", std::nullopt, base + "/etc/"},
        {"//evil.example/static/", std::nullopt, base + "//evil.example/static/"},
        {"https://evil.example/static/", std::nullopt, base + "https://evil.example/static/"},
        {"../../etc/", std::nullopt, std::nullopt},
        {"%2e%2e/private/", std::nullopt, std::nullopt},
        {"2024/race/\r\nX: 1", std::nullopt, std::nullopt},
        {"2024/race/?x=1", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Negotiation::ResolveSessionFolder(base, c.path), c.resolved) << c.path;
        EXPECT_EQ(Negotiation::ConcatenateSessionFolder(base, c.path), c.concatenated) << c.path;
    }
}

TEST(ContentUrlsTest, StatusFilesCarryACacheBustingNumberThatIsNeverZero) {
    // One call says little about a range, so many numbers are drawn. The assert ends the case at
    // the first one below 1.
    for (int i = 0; i < 10000; ++i) {
        const int n = Negotiation::CacheBustingNumber();
        ASSERT_GE(n, 1);
    }
    const std::string address = Negotiation::CacheBusted("http://h/static/", "StreamingStatus.json");
    // The number is not known in advance, so the comparison stops right after "rnd=".
    EXPECT_TRUE(address.starts_with("http://h/static/StreamingStatus.json?rnd=")) << address;
}

// What the feed messages bring to the main thread.
class FeedListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(HandleCurrent, HandleKeyframe, HandleDelta))

public:
    // The snapshot and its forced flag, in order of arrival. Holding the shared pointers keeps old
    // snapshots alive, so two different pointers here really are two objects and not a reused
    // address.
    std::vector<std::pair<std::shared_ptr<OmbrixData2>, bool>> current;
    int keyframes = 0;
    int deltas = 0;
    // A part of deltas: 1 there and 0 here means one message came and carried no data.
    int deltasWithData = 0;

private:
    void HandleCurrent(const CurrentDeltaChangedMessage& message) {
        current.emplace_back(message.Delta, message.Forced);
    }
    // The comparison adds 1 or 0, so a message without a keyframe leaves the count as it was.
    void HandleKeyframe(const KeyframeLoadedMessage& message) { keyframes += message.Keyframe != nullptr; }
    void HandleDelta(const DeltaLoadedMessage& message) {
        ++deltas;
        deltasWithData += message.Delta != nullptr;
    }
};

class StreamingTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        MakeContext("Application", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<Korvane::PlaybackModel>(clock);
                t.MapSingleton<Korvane::SessionModel>();
                t.MapSingleton<OmbrixDataProcessor2>(processor);
                t.MapSingleton<OmbrixService>(service);
                // The same object goes in under its interface too, so both lookups reach the same
                // stored data.
                t.MapSingleton<StreamFeeds::IOmbrixService>(service);
                t.MapSingleton<OmbrixModel>(model);
                t.MapSingleton<OmbrixController>(controller);
                t.MapSingleton<FeedListener>(listener);
            };
            c.commands = [](TestContext& t) {
                t.MapCommand<UpdateCurrentDeltaCommandRequest, UpdateCurrentDeltaCommand>();
                t.MapCommand<Korvane::InitPlaybackModelCommandRequest, Korvane::InitPlaybackModelCommand>();
                t.MapCommand<Korvane::UpdateDeltaTimeCommandRequest, Korvane::UpdateDeltaTimeCommand>();
            };
        });
        Frames(1);
    }
    // The handlers are built before the archive is read into the processor. A case that resets the
    // service calls this again.
    void LoadRace() {
        processor->BuildFeedHandlers("Race");
        FeedTool::LoadArchive(connectiontest::GeneratedRace::Get().Folder(), *processor);
    }
    // The message goes out at once: cases read the listener right after this returns, without
    // running a frame.
    void Tick(double seconds) {
        Messaging::SendUsing(Korvane::CurrentTimeChangedMessage::InstanceOf()->SetCurrentTime(seconds),
                             controller->Dispatcher);
    }

    // These are made with the fixture, before SetUp runs, so the context can map them.
    std::shared_ptr<Korvane::PlaybackModel> clock = std::make_shared<Korvane::PlaybackModel>();
    std::shared_ptr<OmbrixDataProcessor2> processor = OmbrixDataProcessor2::InstanceOf();
    std::shared_ptr<OmbrixService> service = std::make_shared<OmbrixService>();
    std::shared_ptr<OmbrixModel> model = std::make_shared<OmbrixModel>();
    std::shared_ptr<OmbrixController> controller = std::make_shared<OmbrixController>();
    std::shared_ptr<FeedListener> listener = std::make_shared<FeedListener>();
};

TEST_F(StreamingTest, TheFirstKeyframeStartsTheClockOnceAndASecondBeforeAResetOnlyWarns) {
    LoadRace();
    // Both signals come before a frame runs. The second may add a warning but no message, so the
    // listener ends at 1 and not 2.
    service->OnKeyframe.Invoke();
    service->OnKeyframe.Invoke();
    EXPECT_EQ(clock->GetPlayState(), Korvane::PlayState::Buffering);
    EXPECT_EQ(clock->GetFirstDeltaTime(), service->Epoch());
    EXPECT_EQ(CountLogged(LogType::Warning, "Keyframes being processed again"), 1);
    Frames(1);
    EXPECT_EQ(listener->keyframes, 1);

    // After a reset the next keyframe is a first one again: the message count rises to 2 and the
    // warning count stays at 1.
    service->Reset();
    LoadRace();
    service->OnKeyframe.Invoke();
    Frames(1);
    EXPECT_EQ(listener->keyframes, 2);
    EXPECT_EQ(CountLogged(LogType::Warning, "Keyframes being processed again"), 1);
}

TEST_F(StreamingTest, ClockChangesAnnounceOnlyNewSnapshotsAndARedispatchIsForced) {
    LoadRace();
    Tick(600);
    ASSERT_EQ(listener->current.size(), 1u);
    ASSERT_NE(listener->current[0].first, nullptr);
    EXPECT_FALSE(listener->current[0].second);
    Tick(600); // the same snapshot object
    EXPECT_EQ(listener->current.size(), 1u);
    Tick(660);
    ASSERT_EQ(listener->current.size(), 2u);
    EXPECT_NE(listener->current[1].first, listener->current[0].first);

    // The clock has not moved, so the snapshot is an old one. It is announced all the same, with
    // the flag set to tell it from a new one.
    Messaging::SendUsing(OmbrixRedispatchCurrentMessage::InstanceOf(), controller->Dispatcher);
    ASSERT_EQ(listener->current.size(), 3u);
    EXPECT_EQ(listener->current[2].first, model->Current());
    EXPECT_TRUE(listener->current[2].second);
}

TEST_F(StreamingTest, EachStoredBatchQueuesTheSpanUpdateAndAMessageWithoutData) {
    LoadRace();
    service->OnKeyframe.Invoke();
    service->OnDelta.Invoke();
    EXPECT_EQ(listener->deltas, 0); // through the queue: the next frame
    Frames(1);
    EXPECT_EQ(listener->deltas, 1);
    EXPECT_EQ(listener->deltasWithData, 0);
    EXPECT_EQ(clock->GetLastDeltaTime(), service->End());
}

TEST_F(StreamingTest, WithoutStoredDataTheSeekFailsAndTheRequesterIsAnswered) {
    // No race is loaded yet, so the seek has nothing to find: one logged fault and no
    // announcement.
    Tick(10);
    EXPECT_EQ(CountLogged(LogType::Error, "UpdateCurrentDeltaFault"), 1);
    EXPECT_TRUE(listener->current.empty());
    LoadRace();
    Tick(20); // isLoading was cleared by the answer
    EXPECT_EQ(listener->current.size(), 1u);

    // With nothing stored the span is inside out, from the greatest time to the least, so it holds
    // no moment.
    OmbrixService bare;
    EXPECT_EQ(bare.Epoch(), engine::DateTime::MaxValue());
    EXPECT_EQ(bare.End(), engine::DateTime::MinValue());
    std::shared_ptr<OmbrixData2> data;
    EXPECT_FALSE(bare.Seek(data));
}

} // namespace
