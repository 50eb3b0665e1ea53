/*
 * Follows the connection statistics from the counted frames to the indicator on screen. The
 * statistics view counts frames and feed messages and sends a report every second; the controller
 * turns reports into a connection flag and a last-data time in the model, and the indicator view
 * reads that flag together with the session status. A recorder mapped in the same context collects
 * the reports and status changes that are sent. A test must store the result of Root in the
 * context member first, because the objects it creates and the messages it sends go through it.
 */
#include "engine/core/Time.h"
#include "feed/streaming/DataConnectionStatusMessage.h"
#include "framework/Framework.h"
#include "shell/stats/ConnectionStatusView.h"
#include "shell/stats/StatsController.h"
#include "shell/stats/StatsView.h"
#include "tests/framework/ContextTestSupport.h"

namespace shelltest {
namespace {

using namespace Korvane;
using Messaging::SendUsing;

// Hears what the statistics send.
class Recorder : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(HandleStats, HandleStatus))

public:
    // Copies in order of arrival, so the index is the number of the report, counted from zero.
    std::vector<StatsMessage> reports;
    std::vector<bool> statuses;

private:
    void HandleStats(const StatsMessage& message) { reports.push_back(message); }
    void HandleStatus(const StreamFeeds::DataConnectionStatusMessage& message) {
        statuses.push_back(message.HasActiveDataConnection);
    }
};

class StatsTest : public frameworktest::FrameworkTest {
protected:
    // Without the controller nothing reacts to reports, so a test can look at the view alone or
    // set the model's flag by hand.
    frameworktest::TestContext& Root(bool withController) {
        return MakeContext("Root", nullptr, [this, withController](frameworktest::TestContext& c) {
            c.singletons = [this, withController](frameworktest::TestContext& self) {
                self.MapSingleton<StatsModel>(model);
                self.MapSingleton<SessionModel>(session);
                self.MapSingleton<Recorder>(recorder);
                if (withController) self.MapSingleton<StatsController>(controller);
            };
        });
    }
    // A report as the view makes it, sent after `seconds` more of frame time.
    void ReportAfter(double seconds, int countData) {
        // Time advances in half-second steps, so 29 seconds take 58 of them. The small margin
        // keeps a rounding error from adding another step.
        for (double t = 0; t < seconds - 1e-9; t += 0.5)
            loop->Step(0.5);
        // Only the data count differs between reports; the frame count stays at 30 because the
        // connection tests do not depend on it.
        SendUsing(StatsMessage::InstanceOf()->SetCountFrame(30)->SetCountData(countData),
                  context->GetMessageDispatcher());
    }

    std::shared_ptr<StatsModel> model = std::make_shared<StatsModel>();
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<StatsController> controller = std::make_shared<StatsController>();
    frameworktest::TestContext* context = nullptr;
};

TEST_F(StatsTest, ViewReportsEachSecondsFramesAndFeedUpdates) {
    context = &Root(false);
    engine::GameObject::Create("Stats", &context->gameObject()).AddComponent<StatsView>();
    Frames(30); // starts, and reports one second later
    ASSERT_EQ(recorder->reports.size(), 0u);
    // The first frame only starts the view, so its first full second ends with frame 31 and not
    // with frame 30.
    Frames(1);
    ASSERT_EQ(recorder->reports.size(), 1u);
    Frames(10);
    SendUsing(StreamFeeds::DeltaLoadedMessage::InstanceOf(), context->GetMessageDispatcher());
    SendUsing(StreamFeeds::KeyframeLoadedMessage::InstanceOf(), context->GetMessageDispatcher());
    SendUsing(StreamFeeds::DeltaLoadedMessage::InstanceOf(), context->GetMessageDispatcher());
    // Together with the 10 frames before the messages this makes 30, exactly one more reporting
    // second.
    Frames(20);
    ASSERT_EQ(recorder->reports.size(), 2u);
    EXPECT_EQ(recorder->reports[1].CountFrame, 30);
    // Keyframes and deltas count alike: two deltas and one keyframe make 3.
    EXPECT_EQ(recorder->reports[1].CountData, 3);
    EXPECT_EQ(recorder->reports[1].EstimateFps, 30);
    Frames(30);
    ASSERT_EQ(recorder->reports.size(), 3u);
    EXPECT_EQ(recorder->reports[2].CountData, 0); // counters start again each second
}

TEST(StatsViewTest, FrameRateRoundsHalvesToEven) {
    // A half goes to the even neighbour: 60.5 becomes 60 and 61.5 becomes 62. Rounding halves up
    // would turn 60.5 into 61.
    const std::pair<double, float> cases[] = {{60.4, 60}, {60.5, 60}, {61.5, 62}, {29.97, 30}};
    for (auto [rate, estimate] : cases)
        EXPECT_EQ(StatsView::RoundFps(rate), estimate) << rate;
    EXPECT_EQ(StatsView::EstimateFps(1.0 / 30), 30);
    // A frame time of zero has no rate, and the estimate is 0 instead of a division by zero.
    EXPECT_EQ(StatsView::EstimateFps(0), 0);
}

TEST_F(StatsTest, ConnectionTurnsInactiveThirtySecondsAfterTheLastData) {
    context = &Root(true);
    ReportAfter(1, 0); // within the first 30 s the flag is set before any data
    EXPECT_TRUE(model->HasActiveDataConnection());
    ReportAfter(1, 4);
    const float firstData = model->LastDataTime();
    EXPECT_GT(firstData, 0);
    ReportAfter(1, 4); // the same count again is still data: the time moves on
    EXPECT_GT(model->LastDataTime(), firstData);
    const float lastData = model->LastDataTime();
    // The wait is counted from the last report that carried data. After 29 seconds the connection
    // still holds, and the next second reaches the limit of 30.
    ReportAfter(29, 0);
    EXPECT_TRUE(model->HasActiveDataConnection());
    ReportAfter(1, 0); // 30 s after the last data
    EXPECT_FALSE(model->HasActiveDataConnection());
    // Reports without data must leave the time alone, or the 30 seconds would start again with
    // each of them.
    EXPECT_EQ(model->LastDataTime(), lastData);
    ReportAfter(1, 0);
    ReportAfter(1, 2);
    EXPECT_TRUE(model->HasActiveDataConnection());
    // Seven reports give just three messages, because a status is sent only when the flag changes.
    // The second empty report after the loss adds nothing.
    EXPECT_EQ(recorder->statuses, (std::vector<bool>{true, false, true}));
}

TEST_F(StatsTest, IndicatorPulsesWhileDataArrivesAndTheSessionRuns) {
    context = &Root(false);
    auto& image = engine::GameObject::Create("Image", &context->gameObject());
    auto& animator = image.AddComponent<engine::Animator>();
    ConnectionStatusView* view = nullptr;
    {
        engine::ConstructionScope scope;
        view = &engine::GameObject::Create("Status", &context->gameObject())
                    .AddComponent<ConnectionStatusView>();
        // Assigned inside the scope, so the view already has its image when the first frame runs.
        view->sessionFinishedImage = &image;
    }
    // Without a connection the state is -1 whatever the session does. With one, a finalised or
    // aborted session gives 0, and a started or inactive one gives 1.
    const struct {
        bool active;
        SessionStatusStatus status;
        int state;
    } cases[] = {{true, SessionStatusStatus::Started, 1},     {true, SessionStatusStatus::Finalised, 0},
                 {true, SessionStatusStatus::Aborted, 0},     {false, SessionStatusStatus::Started, -1},
                 {false, SessionStatusStatus::Finalised, -1}, {true, SessionStatusStatus::Inactive, 1}};
    for (const auto& c : cases) {
        model->SetHasActiveDataConnection(c.active);
        session->SetStatus(c.status);
        Frames(1);
        EXPECT_EQ(animator.GetInteger(ConnectionStatusView::PulsatingState), c.state)
            << c.active << " " << static_cast<int>(c.status);
    }
    // The image is a separate object, so the view's reference to it is dropped before the fixture
    // takes the objects down.
    view->sessionFinishedImage = nullptr;
}

} // namespace
} // namespace shelltest
