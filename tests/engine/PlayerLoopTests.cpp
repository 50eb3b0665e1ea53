/*
 * Checks how stepped frames move the clocks, in what order the phases of a frame run, where
 * actions posted from another thread land, and when a run ends. Probes, hooks and posted actions
 * note where they ran, and the tests compare those notes with fixed values. Time comes from the
 * length given to each step, so the sums can be worked out by hand.
 */
#include "EngineTestSupport.h"
#include "engine/core/MainThread.h"

#include <thread>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class PlayerLoopTest : public EngineTest {};

TEST_F(PlayerLoopTest, ClocksFollowTheSteppedFrames) {
    Frames(3, 0.1);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::timeAsDouble(), 0.3, 1e-12);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    Time::SetTimeScale(0.5);
    Frames(2, 0.1);
    // Three frames at full speed and two at half speed give 0.3 + 2 * 0.05 = 0.4; unscaled time
    // gets 5 * 0.1 = 0.5.
    EXPECT_NEAR(Time::timeAsDouble(), 0.4, 1e-12);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.5, 1e-12);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Adds 2 seconds to the 0.5 from the frames without stepping another one.
    loop.AdvanceRealtime(2);
    EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble(), 2.5, 1e-12);
}

TEST_F(PlayerLoopTest, ActionPostedFromAnotherThreadRunsInTheNextFramesCompletionsPhase) {
    std::vector<std::pair<std::int64_t, FramePhase>> runs;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            MainThread::Post([&runs, i] {
                // Packs frame and action into one number: action 2 in frame 1 gives 1 * 10 + 2 =
                // 12.
                runs.push_back({Time::frameCount() * 10 + i, PlayerLoop::currentPhase()});
                // The nested action marks itself with 9, so 29 means that it ran in frame 2. Its
                // phase is left at the default and is not checked.
                if (i == 2) MainThread::Post([&runs] { runs.push_back({Time::frameCount() * 10 + 9, {}}); });
            });
        }
    });
    worker.join();
    EXPECT_TRUE(runs.empty());
    Frames(2);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], std::make_pair(std::int64_t{10}, FramePhase::Completions));
    EXPECT_EQ(runs[2].first, 12);
    EXPECT_EQ(runs[3].first, 29); // posted while draining: one frame later
}

TEST_F(PlayerLoopTest, PhasesRunInTheirFixedOrderAndHooksLastWhileHeld) {
    GameObject::Create("Root").AddComponent<Probe>(events);
    // A hook stays registered while its object in this vector lives; clearing the vector later
    // removes them all.
    std::vector<PlayerLoop::Hook> hooks;
    const FramePhase phases[] = {FramePhase::SceneActivation, FramePhase::Input,      FramePhase::Completions,
                                 FramePhase::Start,           FramePhase::Update,     FramePhase::Routines,
                                 FramePhase::LateUpdate,      FramePhase::Tweens,     FramePhase::Commit,
                                 FramePhase::Layout,          FramePhase::PostLayout, FramePhase::Render,
                                 FramePhase::EndOfFrame,      FramePhase::Destroy};
    for (FramePhase phase : phases) {
        hooks.push_back(PlayerLoop::AddHook(
            phase, [this, phase] { events.push_back("hook " + std::to_string(static_cast<int>(phase))); }));
    }
    events.clear();
    Frames(1);
    // Where components have work in a phase, the hook follows it: P.Start comes before hook 3,
    // P.Update before hook 4 and P.LateUpdate before hook 6.
    EXPECT_THAT(events, ElementsAre("hook 1", "hook 2", "P.Start", "hook 3", "P.Update", "hook 4", "hook 5",
                                    "P.LateUpdate", "hook 6", "hook 7", "hook 8", "hook 9", "hook 10",
                                    "hook 11", "hook 12", "hook 13", "hook 14"));
    hooks.clear();
    events.clear();
    Frames(1);
    EXPECT_THAT(events, ElementsAre("P.Update", "P.LateUpdate"));
}

TEST_F(PlayerLoopTest, QuitEndsARun) {
    auto& probe = GameObject::Create("Root").AddComponent<Probe>(events);
    probe.onUpdate = [](Probe&) {
        if (Time::frameCount() == 4) PlayerLoop::Quit();
    };
    // The frame that calls Quit still counts, so the result is 4, well short of the limit of 100.
    EXPECT_EQ(loop.Run({.frames = 100}), 4);
}

TEST_F(PlayerLoopTest, RunOnASimulatedClockStopsAtTheGameSecondsAsked) {
    PlayerLoop::SetTargetFrameRate(30);
    // 5 seconds at 30 frames a second make 150 frames.
    EXPECT_EQ(loop.Run({.seconds = 5.0}), 150);
}

} // namespace
