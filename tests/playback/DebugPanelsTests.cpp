// The development playback panels: the drop-down and slider follow the clock, the button and the
// slider drive it, a panel without the clock does nothing, the rates of the last second and the
// smoothed frame rate, and the test errors.
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "feed/streaming/DeltaLoadedMessage.h"
#include "feed/streaming/KeyframeLoadedMessage.h"
#include "feed/streaming/OmbrixService.h"
#include "framework/ContextTestSupport.h"
#include "playback/PlaybackController.h"
#include "playback/clock/WallClock.h"
#include "playback/debug/DebugPanels.h"
#include "playback/debug/TempPlaybackView.h"
#include "playback/debug/TempPlaybackView2.h"
#include "shell/common/ErrorMessages.h"
#include "ui/look/Theme.h"

namespace {

using namespace frameworktest;
using namespace Korvane;
using Debug::DebugPlaybackPanel;
using Debug::TempPlaybackView;
using Debug::TempPlaybackView2;

// A copy of what the message carried, so the test can examine it and call the retry after the
// message has been handled. The retry stays empty unless the error is recoverable.
struct HeardError {
    bool fatal = false;
    std::string title, text;
    std::function<bool()> retry;
};
// The context creates the listener itself, so the test cannot hand it a list; this pointer is the
// link between them. It is null outside a test, and errors heard then are dropped.
std::vector<HeardError>* errors = nullptr;

class ErrorListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(Hear))

public:
    // Handles the base type and tells the kinds apart by dynamic_cast, so one handler hears fatal
    // and recoverable errors alike.
    void Hear(const ErrorMessage& message) {
        if (!errors) return;
        auto* recoverable = dynamic_cast<const RecoverableErrorMessage*>(&message);
        errors->push_back({dynamic_cast<const FatalErrorMessage*>(&message) != nullptr, message.TitleKey,
                           message.MessageKey, recoverable ? recoverable->Retry : nullptr});
    }
};

class DebugPanelsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Quillory::Sprigo::UI::Look::Theme::SetCurrent(nullptr);
        // The source captures this fixture, so it must be removed in TearDown; a later reading of
        // the wall clock would otherwise go to a destroyed object.
        WallClock::SetSource([this] { return now; });
        errors = &heard;
        context = &MakeContext("Root", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                // Leaves the whole context empty: no models, no controller and no error listener,
                // so the panels are built with nothing to drive.
                if (!withClock) return;
                t.MapSingleton<PlaybackModel>(model);
                t.MapSingleton<SessionModel>();
                t.MapSingleton<StreamFeeds::OmbrixService>();
                t.MapSingleton<StreamFeeds::IOmbrixService, StreamFeeds::OmbrixService>();
                t.MapSingleton<PlaybackController>(controller);
                t.MapSingleton<ErrorListener>();
            };
        });
        Frames(1);
    }
    // The list is unhooked first, so errors sent during the teardown are not recorded. The wall
    // clock keeps the test's time until the base class has finished.
    void TearDown() override {
        errors = nullptr;
        FrameworkTest::TearDown();
        WallClock::SetSource(nullptr);
    }
    // The frame run here is also the first one that counts for the smoothed frame rate, so adding
    // another would shift the numbers the rate test expects.
    void Build() {
        auto& canvas = engine::GameObject::Create("Canvas", &context->gameObject());
        canvas.AddComponent<engine::Canvas>();
        Debug::DebugPanels::Build(canvas);
        Frames(1);
        first = context->gameObject().GetComponentInChildren<TempPlaybackView>();
        second = context->gameObject().GetComponentInChildren<TempPlaybackView2>();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
    }
    // The wall clock moves before the frame runs, so the panels see the new time within that
    // frame. Thirty steps make one second.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            now = now + engine::TimeSpan::FromSeconds(1.0 / 30);
            Frames(1);
        }
    }

    bool withClock = true;
    engine::DateTime now = engine::DateTime(2026, 5, 1, 15, 0, 0);
    std::shared_ptr<PlaybackModel> model = std::make_shared<PlaybackModel>();
    std::shared_ptr<PlaybackController> controller = std::make_shared<PlaybackController>();
    std::vector<HeardError> heard;
    TestContext* context = nullptr;
    TempPlaybackView* first = nullptr;
    TempPlaybackView2* second = nullptr;
};

class DebugPanelsWithoutClockTest : public DebugPanelsTest {
protected:
    // The constructor runs before SetUp, which reads the flag while it maps the context; setting
    // it in a test body would be too late.
    DebugPanelsWithoutClockTest() { withClock = false; }
};

} // namespace

TEST_F(DebugPanelsTest, BothPanelsShowTheClocksStateDurationAndTime) {
    Build();
    struct Case {
        PlayState state;
        int option; // the drop-down's option, by the state's name
    } cases[] = {{PlayState::Paused, 4}, {PlayState::Buffering, 2}, {PlayState::Scrubbing, 5}, {PlayState::Stopped, 1}};
    for (const Case& c : cases) {
        model->SetPlayState(c.state);
        // Both panels share one base class. The casts are needed because an initializer list must
        // hold a single type.
        for (DebugPlaybackPanel* panel : {static_cast<DebugPlaybackPanel*>(first), static_cast<DebugPlaybackPanel*>(second)})
            EXPECT_EQ(panel->PlayStateDropdown->value(), c.option) << int(c.state);
    }
    model->SetDuration(3600);
    model->SetCurrentTime(1800);
    EXPECT_FLOAT_EQ(first->PlaybackSlider->maxValue(), 3600);
    EXPECT_FLOAT_EQ(second->PlaybackSlider->value(), 1800);

    // A drop-down without an option named after the state keeps its selection.
    second->PlayStateDropdown->SetOptions({{"Stopped", nullptr}, {"Playing", nullptr}});
    second->PlayStateDropdown->SetValueWithoutNotify(1);
    model->SetPlayState(PlayState::Paused);
    EXPECT_EQ(second->PlayStateDropdown->value(), 1);
    model->SetPlayState(PlayState::Stopped);
    EXPECT_EQ(second->PlayStateDropdown->value(), 0);
}

// Both panels act on the same clock: the first panel's button pauses it and the second panel's
// button resumes it.
TEST_F(DebugPanelsTest, TheButtonAndTheSliderDriveTheClock) {
    Build();
    model->SetDuration(3600);
    model->SetPlayState(PlayState::Playing);
    first->PlayPauseButton->onClick.Invoke();
    EXPECT_EQ(model->GetPlayState(), PlayState::Paused);
    second->PlayPauseButton->onClick.Invoke();
    EXPECT_EQ(model->GetPlayState(), PlayState::Playing);

    // Places the handle without raising the slider's change event, so the clock moves because of
    // the drag event alone. Each step uses a new value (600, 900, 1200, 1500), so every handler
    // has to read the slider afresh.
    first->PlaybackSlider->SetValueWithoutNotify(600);
    first->PlaybackSlider->onBeginDrag.Invoke();
    EXPECT_DOUBLE_EQ(model->GetCurrentTime(), 600);
    EXPECT_EQ(model->GetPlayState(), PlayState::Scrubbing);
    EXPECT_EQ(CountLogged(engine::LogType::Log, "HandleSliderBeginDrag"), 1);
    first->PlaybackSlider->SetValueWithoutNotify(900);
    first->PlaybackSlider->onEndDrag.Invoke();
    EXPECT_DOUBLE_EQ(model->GetCurrentTime(), 900);
    first->PlaybackSlider->SetValueWithoutNotify(1200);
    first->HandleSliderDrop();
    EXPECT_DOUBLE_EQ(model->GetCurrentTime(), 1200);
    EXPECT_EQ(CountLogged(engine::LogType::Log, "HandleSliderDrop"), 1);
    first->PlaybackSlider->SetValueWithoutNotify(1500);
    first->HandleSliderSubmit();
    EXPECT_DOUBLE_EQ(model->GetCurrentTime(), 1500);
}

TEST_F(DebugPanelsWithoutClockTest, APanelWithoutTheClockDoesNothing) {
    Build();
    first->PlaybackSlider->SetValueWithoutNotify(5);
    first->PlayPauseButton->onClick.Invoke();
    first->PlaybackSlider->onBeginDrag.Invoke();
    first->PlaybackSlider->onEndDrag.Invoke();
    first->HandleSliderDrop();
    second->HandleSliderSubmit();
    // The text is matched as a part of the line, so this one count covers the begin-drag,
    // end-drag, drop and submit handlers of both panels.
    EXPECT_EQ(CountLogged(engine::LogType::Log, "HandleSlider"), 0);
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());
}

// One keyframe and four deltas make the 5 shown as data per second. The counters are shown once a
// second has passed and then start from zero, so the next second, with no messages, shows 0 data
// but still 30 draws.
TEST_F(DebugPanelsTest, RatesOfTheLastSecondAndASmoothedFrameRate) {
    Build();
    const auto send = [&](const Messaging::MessagePtr& message) { SendUsing(message, context->GetMessageDispatcher()); };
    send(StreamFeeds::KeyframeLoadedMessage::InstanceOf());
    for (int i = 0; i < 4; ++i)
        send(StreamFeeds::DeltaLoadedMessage::InstanceOf());
    // Smoothing at 30 frames a second, from 0 (the frame the panels were built in was the first):
    // floor(previous + (1 / frame - previous) / 10), the frame's length as the engine gives it.
    const float frame = static_cast<float>(1.0 / 30);
    // From 4, for example, the next value is floor(4 + (30 - 4) / 10) = floor(6.6) = 6. The test
    // repeats the float arithmetic and does not list results, because a value that lands next to a
    // whole number is decided by rounding.
    const auto next = [&](float previous) { return std::floor(previous + (1 / frame - previous) * 0.1f); };
    float expected = next(0);
    for (int step = 0; step < 5; ++step) {
        Step(1);
        expected = next(expected);
        EXPECT_EQ(second->FPS->text(), std::to_string(int(expected)) + " FPS") << step;
    }
    EXPECT_GT(expected, 5) << "it climbs towards 30";
    EXPECT_EQ(first->DataLabel->text(), "") << "nothing shown before the first second";
    // Together with the five single steps this passes the first full second, so the labels are
    // filled for the first time.
    Step(30);
    EXPECT_EQ(first->DataLabel->text(), "5 Data/Sec");
    EXPECT_EQ(first->DrawTimeLabel->text(), "30 FPS");
    Step(30);
    EXPECT_EQ(first->DataLabel->text(), "0 Data/Sec") << "the counters start again every second";
    EXPECT_EQ(first->FramesLabel->text(), "30 Draws/S");
}

TEST_F(DebugPanelsTest, TheTestErrorsCarryTheirKeysAndRetries) {
    Build();
    first->SimulateFatalError();
    first->SimulateRecoverableErrorSuccess();
    first->SimulateRecoverableErrorFailure();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[0].fatal);
    EXPECT_EQ(heard[0].title, "Simulated fatal error");
    EXPECT_EQ(heard[0].text, "Oops, i guess it broke?");
    EXPECT_FALSE(heard[1].fatal);
    EXPECT_EQ(heard[1].title, "Simulated recoverable error (will recover)");
    EXPECT_EQ(heard[1].text, "Oops, i guess it broke, but we will recover.");
    EXPECT_EQ(heard[2].title, "Simulated recoverable error (doomed to fail)");
    EXPECT_EQ(heard[2].text, "Oops, i guess it broke, and no recovering this simulated mess.");
    // Calling an empty std::function throws, so the test stops here if either retry is missing.
    ASSERT_TRUE(heard[1].retry && heard[2].retry);
    // The return value tells whether the retry recovered: the first error's retry succeeds, the
    // second's fails, and each logs its own line once.
    EXPECT_TRUE(heard[1].retry());
    EXPECT_FALSE(heard[2].retry());
    EXPECT_EQ(CountLogged(engine::LogType::Log, "] RetrySuccess"), 1);
    EXPECT_EQ(CountLogged(engine::LogType::Log, "] RetryFailure"), 1);
}
