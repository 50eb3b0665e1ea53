/*
 * These tests check when input reported between frames becomes visible. Setters on Input are
 * called first, and the next Step makes their effect readable. Press and release edges, scroll and
 * text last for that one frame, while a held button stays down until it is released.
 */
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(KeysTest, PressesAndReleasesLastExactlyOneFrameAndEscapeIsTheBackKey) {
    PlayerLoop loop;
    Input::SetKey(KeyCode::Escape, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)); // reported between frames, seen in the next one
    loop.Step(1.0 / 30);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::backKeyReleased());
    loop.Step(1.0 / 30);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // The release edge also waits for the next step, and the step after that clears it.
    Input::SetKey(KeyCode::Escape, false);
    loop.Step(1.0 / 30);
    EXPECT_TRUE(Input::backKeyReleased());
    loop.Step(1.0 / 30);
    EXPECT_FALSE(Input::backKeyReleased());
}

TEST(KeysTest, PointerButtonsScrollAndTextAreThisFramesOnly) {
    PlayerLoop loop;
    Input::SetMousePosition({10, 20});
    Input::SetMouseButton(0, true);
    Input::AddScroll({0, 1});
    Input::AddScroll({0, 2});
    Input::AddText("ab");
    loop.Step(1.0 / 30);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Both scrolls fall between the same two frames, so they add up: 1 + 2 = 3.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(Input::inputString(), "ab");
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    loop.Step(1.0 / 30);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // The press edge has passed, but no release was reported, so the button still reads as held.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::GetMouseButton(7)); // out of range reads as released
}
