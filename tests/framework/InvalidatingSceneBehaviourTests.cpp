/*
 * Checks small scene components by their effect on engine-wide settings, the log and the objects
 * still alive. The frame rate and sleep components act as soon as they are added, so their tests
 * step no frame, while the destroyer waits for the loop. The settings outlive a single object, so
 * those tests first set a value that differs from the expected one.
 */
#include "UtilsLogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "framework/Framework.h"
#include "framework/components/DoNotDestroy.h"
#include "framework/components/DoNotDestroyDestroyer.h"
#include "framework/components/NeverSleep.h"
#include "framework/components/TargetFrameRate.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace Common::Controller::Behaviours;

namespace {

class InvalidatingSceneBehaviourTests : public UtilsLogCapture {
protected:
    void TearDown() override {
        loop.reset();
        // The registered scene builder captures a local of its test by reference, so it must not
        // stay registered for a later test.
        engine::SceneManager::ClearRegistry();
        UtilsLogCapture::TearDown();
    }
    std::optional<engine::PlayerLoop> loop{std::in_place, engine::PlayerLoop::Mode::Test};
};

} // namespace

TEST_F(InvalidatingSceneBehaviourTests, TargetFrameRateLogsBothRatesAndSetsTheStandardOne) {
    engine::Application::SetTargetFrameRate(60);
    engine::GameObject::Create("Settings").AddComponent<TargetFrameRate>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    // Asserts the count before the first line is read, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "Frame rate std:30 web:-1");
}

TEST_F(InvalidatingSceneBehaviourTests, NeverSleepTurnsTheSleepTimeoutOff) {
    engine::Screen::SetSleepTimeout(120);
    engine::GameObject::Create("Settings").AddComponent<NeverSleep>();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(InvalidatingSceneBehaviourTests, DestroyerRemovesEverySurvivorAtOnceThenLoadsItsScene) {
    bool built = false;
    engine::SceneManager::RegisterScene("Launcher", [&](engine::Scene&) { built = true; });
    auto& keeper = engine::GameObject::Create("Keeper");
    keeper.AddComponent<DoNotDestroy>();
    // A survivor below another survivor goes with its parent.
    engine::GameObject::Create("Inner", &keeper).AddComponent<DoNotDestroy>();
    // Turns false once the object is destroyed. The plain reference must not be used after the
    // step.
    engine::Ref<engine::GameObject> keeperRef(keeper);

    auto& destroyer = engine::GameObject::Create("Destroyer").AddComponent<DoNotDestroyDestroyer>();
    // The name can be set after the component is added because it is not needed until the start
    // phase of the first frame.
    destroyer.GoToSceneName = "Launcher";
    loop->Step(1.0 / 30); // start phase: destroys, then the load runs in this frame's activation phase
    EXPECT_FALSE(keeperRef);
    EXPECT_TRUE(built);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Launcher");
    EXPECT_TRUE(engine::Object::FindObjectsOfType<DoNotDestroy>().empty());
}
