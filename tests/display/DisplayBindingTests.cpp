/*
 * Checks how a bound time cell turns value changes into flashes, and the look and colour each
 * flash uses. A small harness stands in for a component: the binding's callback marks it dirty,
 * and the end of the frame resolves a look and starts the flash player. Later tests take the parts
 * singly: the binding's lifetime, the fallback between looks, the player's stepping and the
 * gradient's evaluation. Time is passed in as plain seconds, so no test waits on a real clock.
 */
#include "display/binding/DisplayBinding.h"
#include "display/binding/TimeLooks.h"
#include "model/cells/TimeDiffVO.h"
#include "ui/flashable/FlashPlayer.h"

#include <gtest/gtest.h>

using namespace Korvane::Display;
using namespace Korvane::Timing;
using Korvane::Common::UI::Components::Animations::Evaluate;
using Korvane::Common::UI::Components::Animations::FlashPlayer;
using Korvane::Common::UI::Components::Animations::GradientAnimation;

namespace {

// Only the state is filled in, so tests tell looks apart by state or by pointer.
std::shared_ptr<TimeAsset> Look(TimeState state) {
    auto look = std::make_shared<TimeAsset>();
    look->TimeState = state;
    return look;
}

// A time cell as a component drives it: value events invalidate, the end of the frame commits once,
// and each commit flashes with the chosen look.
struct TimeCellHarness {
    TimeAssets assets;
    FlashPlayer player;
    bool active = true;
    bool dirty = false;
    double now = 0;
    // One record for each committed flash. The look is a raw pointer kept alive by the assets
    // list, and progress is what Start returned: 0 begins an animation, 1 shows the end colours at
    // once.
    struct Flash {
        std::string text;
        const TimeAsset* look;
        float progress;
    };
    std::vector<Flash> flashes;
    // The callback captures this, so a harness must stay where it was built. Being declared last,
    // the binding is destroyed first, while the flag it writes still exists.
    DisplayBinding<TimeVO> binding{[this] { dirty = true; }};

    void EndOfFrame() {
        // A change that arrives while inactive stays dirty and is committed by the first active
        // frame. The flag is cleared even when no look is found, so such a change is dropped
        // without a flash.
        if (dirty && active) {
            dirty = false;
            TimeLook look = ResolveTimeLook(&assets, binding.Data().get());
            if (look.Asset) flashes.push_back({look.Text, look.Asset.get(), player.Start(active, now)});
        }
    }
};

} // namespace

TEST(DisplayBinding, OneFlashPerFrameOfChangesAndTheFirstShowsAtOnce) {
    TimeCellHarness cell;
    cell.assets.Assets = {Look(TimeState::Default), Look(TimeState::PersonalBest), Look(TimeState::Hidden)};
    auto lap = LapTimeVO::InstanceOf();
    lap->SetText("1:31.002");
    // Binding counts as a change by itself, so this frame commits although no value event
    // followed.
    cell.binding.SetData(lap);
    cell.EndOfFrame();
    ASSERT_EQ(cell.flashes.size(), 1u);
    EXPECT_EQ(cell.flashes[0].progress, 1.0f) << "a new cell shows its first look without a flash";

    // Both setters mark the same flag before the frame ends, which is why two changes give one
    // commit.
    lap->SetText("1:30.114");
    lap->SetState(TimeState::PersonalBest);
    cell.now = 1;
    cell.EndOfFrame();
    ASSERT_EQ(cell.flashes.size(), 2u) << "text and state of one delta give one flash";
    EXPECT_EQ(cell.flashes[1].look, cell.assets.Assets[1].get());
    EXPECT_EQ(cell.flashes[1].text, "1:30.114");
    EXPECT_EQ(cell.flashes[1].progress, 0.0f) << "later updates animate";

    cell.binding.SetData(lap);
    cell.now = 2;
    cell.EndOfFrame();
    EXPECT_EQ(cell.flashes.size(), 2u) << "binding the bound cell again changes nothing";

    lap->SetText("1:30.114");
    cell.EndOfFrame();
    EXPECT_EQ(cell.flashes.size(), 2u) << "an unchanged text raises nothing";

    lap->SetText("1:30.500");
    cell.EndOfFrame();
    EXPECT_EQ(cell.flashes.size(), 3u) << "a new text with the same state still flashes";
}

TEST(DisplayBinding, AComponentEnabledAgainFollowsLaterChanges) {
    TimeCellHarness cell;
    cell.assets.Assets = {Look(TimeState::Default)};
    auto gap = GapVO::InstanceOf();
    cell.binding.SetData(gap);
    cell.EndOfFrame();

    // While detached the binding does not hear the new text. The commit reads the cell's current
    // data rather than an event's payload, so the missed text appears once the component is
    // enabled and dirty.
    cell.binding.Detach();
    cell.active = false;
    gap->SetText("+1.200");
    cell.binding.Attach();
    cell.active = true;
    cell.dirty = true; // enabling invalidates
    cell.EndOfFrame();
    EXPECT_EQ(cell.flashes.back().text, "+1.200");

    gap->SetText("+1.450");
    cell.EndOfFrame();
    EXPECT_EQ(cell.flashes.back().text, "+1.450") << "changes after enabling reach the component";
}

TEST(DisplayBinding, DestroyedBindingsHearNothing) {
    auto lap = LapTimeVO::InstanceOf();
    int invalidations = 0;
    {
        // The cell outlives the binding here. The count stands at 1 from SetData, and a
        // subscription left behind would raise it to 2 or call into a destroyed object.
        DisplayBinding<TimeVO> binding([&] { ++invalidations; });
        binding.SetData(lap);
    }
    lap->SetText("1:29.000");
    EXPECT_EQ(invalidations, 1) << "only the binding itself invalidated";
}

TEST(DisplayBinding, ADifferenceCellFollowsItsDifferenceState) {
    int invalidations = 0;
    DisplayBinding<TimeDiffVO> binding([&] { ++invalidations; });
    auto diff = IntervalDiffVO::InstanceOf();
    binding.SetData(diff);
    diff->SetState(DataOffsetState::Faster);
    // One invalidation comes from SetData and the second from the state, as no text is set.
    EXPECT_EQ(invalidations, 2) << "the difference state, not only the text, updates the cell";
}

TEST(TimeLooks, FallBackToDefaultThenHiddenThenNothing) {
    auto pit = LapTimeVO::InstanceOf();
    pit->SetText("PIT").SetState(TimeState::InPit);
    struct Case {
        const char* name;
        std::vector<TimeState> looks;
        const TimeVO* data;
        std::optional<TimeState> shown;
        std::string text;
    };
    // The order of the list does not matter: Default wins over a Hidden that stands before it, and
    // a null cell takes Hidden though Default comes first. The text is returned even when no look
    // is found.
    const std::vector<Case> cases{
        {"own state", {TimeState::Default, TimeState::InPit}, pit.get(), TimeState::InPit, "PIT"},
        {"default when the state has no look", {TimeState::Hidden, TimeState::Default}, pit.get(),
         TimeState::Default, "PIT"},
        {"hidden when there is no default", {TimeState::Hidden}, pit.get(), TimeState::Hidden, "PIT"},
        {"no cell shows the hidden look", {TimeState::Default, TimeState::Hidden}, nullptr, TimeState::Hidden, ""},
        {"nothing without a look", {TimeState::OverallBest}, pit.get(), std::nullopt, "PIT"},
        {"nothing with an empty list", {}, nullptr, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        TimeAssets assets;
        for (TimeState s : c.looks)
            assets.Assets.push_back(Look(s));
        TimeLook look = ResolveTimeLook(&assets, c.data);
        EXPECT_EQ(look.Asset ? std::optional(look.Asset->TimeState) : std::nullopt, c.shown) << c.name;
        EXPECT_EQ(look.Text, c.text) << c.name;
    }
    // The cast gives the null a pointer type. A missing list acts like an empty one and yields no
    // asset.
    EXPECT_FALSE(ResolveTimeLook(static_cast<const TimeAssets*>(nullptr), pit.get()).Asset);
}

TEST(FlashPlayer, StepsEveryFifteenthOfASecondAndEndsOnTheEndColours) {
    FlashPlayer player;
    // The first active start jumps to the end colours, so it is used up here before the animated
    // start further down.
    EXPECT_EQ(player.Start(true, 0), 1.0f);
    EXPECT_FALSE(player.Running());
    EXPECT_EQ(player.Start(false, 0), 1.0f) << "inactive: end colours at once";
    EXPECT_EQ(player.Flashes(), 1) << "inactive flashes are not counted";

    EXPECT_EQ(player.Start(true, 10.0), 0.0f);
    std::vector<float> steps;
    // Feeds frames at 60 per second. Step returns a value only when a new step is due, so far
    // fewer steps than frames are collected; the bound at 11 ends the loop if the player never
    // stops.
    for (double t = 10.0; player.Running() && t < 11; t += 1.0 / 60)
        if (auto p = player.Step(t)) steps.push_back(*p);
    ASSERT_GE(steps.size(), 4u);
    ASSERT_LE(steps.size(), 7u);
    EXPECT_EQ(steps.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));

    player.Start(true, 20.0);
    player.Step(20.2);
    EXPECT_EQ(player.Start(true, 20.25), 0.0f) << "a new flash restarts from the beginning";

    FlashPlayer instant;
    instant.Duration = 0;
    // This first start would return 1 whatever the duration, so only the second one shows that a
    // zero duration skips the animation.
    instant.Start(true, 0);
    EXPECT_EQ(instant.Start(true, 1), 1.0f);
}

TEST(GradientAnimation, QuantisesToTenthsAndMissingPartsAreGreen) {
    auto animation = GradientAnimation::Between({0, 0, 0, 255}, {200, 100, 50, 255});
    // Progress is cut down to a tenth, not rounded: 0.05 and 0.09 both become 0 and give the start
    // colour. Values above 1 are held at the end colour, and NaN counts as 0.
    EXPECT_EQ(Evaluate(animation.get(), 0.05f), Evaluate(animation.get(), 0.09f));
    EXPECT_EQ(Evaluate(animation.get(), 0.05f), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(Evaluate(animation.get(), 1.7f), (engine::Color32{200, 100, 50, 255}));
    EXPECT_EQ(Evaluate(animation.get(), 0.5f), (engine::Color32{100, 50, 25, 255}));
    EXPECT_EQ(Evaluate(animation.get(), std::nanf("")), Evaluate(animation.get(), 0));
    const engine::Color32 green{0, 255, 0, 255};
    EXPECT_EQ(Evaluate(nullptr, 0.5f), green);
    // A gradient without a curve is as incomplete as no animation at all, so both give the same
    // green.
    GradientAnimation noCurve;
    noCurve.Gradient = animation->Gradient;
    EXPECT_EQ(Evaluate(&noCurve, 0.5f), green);
}
