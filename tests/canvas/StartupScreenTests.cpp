/*
 * Drives a startup screen on a headless display: reported progress has to show up in the status,
 * in the width of the fill and in a drawn pixel, and the screen has to stop being the current one
 * after another canvas appears.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/StartupScreen.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Display.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(StartupScreenTest, ShowsProgressUntilTheFirstPageCanvasAppears) {
    PlayerLoop loop;
    auto display = Display::Open({.headless = true, .width = 640, .height = 360});
    StartupScreen& screen = StartupScreen::Create("Live Timing", "1.0");
    screen.Report(0.5f, "Loading the session");
    loop.Step(1.0 / 30);
    EXPECT_EQ(StartupScreen::current(), &screen);
    EXPECT_EQ(screen.status(), "Loading the session");
    // The bar's fill reaches half of its track (420 units at a scale of 0.5 on this screen).
    auto* fill = GameObject::Find("Fill");
    ASSERT_TRUE(fill);
    // The track is 420 * 0.5 = 210 px wide, and progress 0.5 fills 105 px of it.
    EXPECT_NEAR(RectOf(*fill).worldRect().width, 105, 0.5);
    EXPECT_EQ(display->device().ReadPixel(320 - 100, 180 + 20), Color32(224, 26, 46, 255));

    GameObject::Create("Page").AddComponent<Canvas>();
    loop.Step(1.0 / 30);
    loop.Step(1.0 / 30);
    EXPECT_EQ(StartupScreen::current(), nullptr);
}
