// The session page contexts: a snapshot becomes rows on a page of every session type, only a race
// page holds the championship prediction, and the page scenes carry their context.
#include "../model/SnapshotFixture.h"
#include "engine/scene/SceneManager.h"
#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "feed/streaming/OmbrixModel.h"
#include "framework/ContextTestSupport.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "pages/SessionPageScenes.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/insights/ChampionshipVO.h"
#include "shell/resources/circuits/CircuitsDataModel.h"
#include "shell/viewport/ViewportConfigModel.h"

using namespace frameworktest;
using namespace Korvane;

namespace {

// Builds an application context holding the shared models, under which each test then puts its
// pages. Snapshots are sent through the root, as one message for whichever page is alive.
class SessionPageTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The models are mapped in the root before any page exists, so that a page finds them
        // there instead of having its own.
        root = &MakeContext("Application", nullptr, [](TestContext& c) {
            c.singletons = [](TestContext& t) {
                t.MapSingleton<SessionModel>();
                t.MapSingleton<PlaybackModel>();
                t.MapSingleton<StreamFeeds::OmbrixModel>();
                t.MapSingleton<CircuitsDataModel>();
                t.MapSingleton<ViewportConfigModel>();
            };
        });
        Frames(1);
    }
    // Returns null when the context has no singleton of the type, which the tests use to show that
    // a page does not hold a model.
    template <class T> static std::shared_ptr<T> Get(Context& context) {
        auto* dependency = dynamic_cast<const SingletonDependency*>(context.GetDependency(typeid(T)));
        return dependency ? std::static_pointer_cast<T>(dependency->Instance().Shared) : nullptr;
    }
    void Send(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(snapshot),
                  root->GetMessageDispatcher());
    }

    TestContext* root = nullptr;
};

} // namespace

TEST_F(SessionPageTest, EveryPageTurnsSnapshotsIntoRows) {
    auto& race = engine::GameObject::Create("RaceSessionPage").AddComponent<RaceSessionPageContext>();
    // The page gets a frame to start before the snapshot is sent; the message goes out once and is
    // not repeated for a page that comes later.
    Frames(1);
    Send(model_test::RaceSnapshot(12));
    auto rows = Get<Timing::DriverDataModel>(race)->DriverData2();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 13u) << "twelve cars and the separator after tenth place";
    EXPECT_TRUE(Get<Insights::ConstructorChampionshipPointModel>(race));
    // Compares pointers, so an equal copy held by the page would fail.
    EXPECT_EQ(Get<SessionModel>(race), Get<SessionModel>(*root)) << "the application's models are shared";
    // The race page goes before the qualifying page is made, so the next snapshot meets one page
    // only.
    engine::Object::DestroyImmediate(&race.gameObject());

    auto& qualifying =
        engine::GameObject::Create("QualifyingSessionPage").AddComponent<QualifyingSessionPageContext>();
    Frames(1);
    Send(model_test::QualifyingSnapshot(20, 1));
    rows = Get<Timing::DriverDataModel>(qualifying)->DriverData2();
    ASSERT_TRUE(rows);
    // The number of separators is left open; more than 20 rows for 20 cars shows that there is at
    // least one.
    EXPECT_GT(rows->size(), 20u) << "knock-out and danger-zone separators";
    EXPECT_FALSE(Get<Insights::DriverChampionshipPointModel>(qualifying)) << "a race page only";
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty()) << "every dependency is mapped";
}

TEST_F(SessionPageTest, PageScenesCarryTheirContext) {
    SessionPageScenes::Register();
    engine::SceneManager::LoadScene("PracticeSessionPage");
    Frames(2);
    // The cast is null for another page's context as well as for none, so one check covers both.
    EXPECT_TRUE(dynamic_cast<PracticeSessionPageContext*>(SessionPageScenes::Context()));
    engine::SceneManager::LoadScene("RaceSessionPage");
    Frames(2);
    EXPECT_TRUE(dynamic_cast<RaceSessionPageContext*>(SessionPageScenes::Context()));
    // The scene registry is global, so it is emptied to keep these page scenes out of later tests.
    engine::SceneManager::ClearRegistry();
}
