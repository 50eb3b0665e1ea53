/*
 * Checks the size arithmetic of the viewport helpers and the lookups that choose a configured
 * viewport. Expected values stand in small tables or single calls, and the tests share no state.
 * Only the lookup test needs a configuration, which a small builder makes from width and height
 * pairs.
 */
#include "shell/viewport/ViewportUtils.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace Korvane;

TEST(ViewportUtilsTest, OrientationOfAMeasure) {
    struct Case {
        float x, y;
        ViewportOrientation orientation;
    };
    // Equal sides, 1200 by 1200 as well as 0 by 0, expect Unknown; Square is expected for a zero
    // width beside a height of 800.
    const Case cases[] = {
        {1200, 1200, ViewportOrientation::Unknown},  {0, 800, ViewportOrientation::Square},
        {800, 0, ViewportOrientation::Landscape},    {0, 0, ViewportOrientation::Unknown},
        {1200, 540, ViewportOrientation::Landscape}, {540, 1200, ViewportOrientation::Portrait}};
    for (const Case& c : cases)
        EXPECT_EQ(ViewportUtils::ConvertOrientation(c.x, c.y), c.orientation) << c.x << "x" << c.y;
    const auto portrait = ViewportUtils::ToPortrait({1200, 540});
    EXPECT_EQ(portrait.x, 540);
    EXPECT_EQ(portrait.y, 1200);
    // With 0 as the second argument the size comes back as it went in.
    const auto ideal = ViewportUtils::CalculateIdealViewportSize(portrait, 0);
    EXPECT_EQ(ideal.x, 540);
    EXPECT_EQ(ideal.y, 1200);
}

TEST(ViewportUtilsTest, ViewingDistanceFollowsTheCurve) {
    EXPECT_FLOAT_EQ(ViewportUtils::EstimateViewingDistance(2), 16);
    EXPECT_FLOAT_EQ(ViewportUtils::EstimateViewingDistance(12), 22);
    EXPECT_FLOAT_EQ(ViewportUtils::EstimateViewingDistance(16), 25); // half way: a + (b - a) / 2
    EXPECT_FLOAT_EQ(ViewportUtils::EstimateViewingDistance(80), 120);
}

// Entries are named by their position in the list, so a test can tell by name which one was
// chosen.
ViewSwitcherConfig Switcher(std::initializer_list<std::pair<float, float>> sizes) {
    ViewSwitcherConfig switcher;
    int index = 0;
    for (auto [width, height] : sizes) {
        auto viewport = std::make_shared<ViewportConfig>();
        viewport->DisplayNameKey = "Viewport" + std::to_string(index++);
        viewport->ViewportWidth = width;
        viewport->ViewportHeight = height;
        switcher.Viewports.push_back(viewport);
    }
    return switcher;
}

TEST(ViewportUtilsTest, ViewportBySizeScansFromTheLargest) {
    const auto switcher = Switcher({{360, 640}, {600, 960}});
    struct Case {
        engine::Vector2 ideal;
        ViewportOrientation orientation;
        const char* chosen;
    };
    // In portrait the width decides: 500 covers 360 but not 600, 700 covers 600, and 300 covers
    // neither and falls back to Viewport0. The landscape pairs share x 540, so y decides: 1200
    // covers 960, while 900 covers only 640.
    const Case cases[] = {{{500, 900}, ViewportOrientation::Portrait, "Viewport0"},
                          {{300, 900}, ViewportOrientation::Portrait, "Viewport0"},
                          {{700, 900}, ViewportOrientation::Portrait, "Viewport1"},
                          {{540, 1200}, ViewportOrientation::Landscape, "Viewport1"},
                          {{540, 900}, ViewportOrientation::Landscape, "Viewport0"}};
    for (const Case& c : cases)
        EXPECT_EQ(ViewportUtils::GetViewportBySize(&switcher, c.ideal, c.orientation)->DisplayNameKey,
                  c.chosen)
            << c.ideal.x << "x" << c.ideal.y;
    EXPECT_EQ(ViewportUtils::GetViewportBySize(nullptr, {1, 1}, ViewportOrientation::Portrait), nullptr);
    EXPECT_EQ(ViewportUtils::GetViewportByName(&switcher, "Viewport1"), switcher.Viewports[1]);
    EXPECT_EQ(ViewportUtils::GetViewportByName(&switcher, ""), nullptr);
}

} // namespace
