// A headless display with one overlay canvas, and helpers to build UI objects and read the frame.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Display.h"

#include <gtest/gtest.h>

namespace canvas_test {

struct CanvasFixture : ::testing::Test {
    engine::PlayerLoop loop;
    std::unique_ptr<engine::Display> display =
        engine::Display::Open({.headless = true, .width = 200, .height = 100});
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();

    // A child whose rect is given by its offsets from its parent's corners (anchors stretch).
    static engine::RectTransform& Child(engine::GameObject& parent, const char* name,
                                        engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                        engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {}) {
        auto& rect = engine::RectOf(engine::GameObject::Create(name, &parent));
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        rect.SetOffsetMin(offsetMin);
        rect.SetOffsetMax(offsetMax);
        return rect;
    }
    void Frame() { loop.Step(1.0 / 30); }
    // Pixel at (x, y) with y counted from the top, as in the PNG.
    engine::Color32 Pixel(int x, int y) { return display->device().ReadPixel(x, y); }
};

} // namespace canvas_test
