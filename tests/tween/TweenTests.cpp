/*
 * Steps a player loop by chosen amounts and checks which values tweens and sequences have written
 * by then, and in what order their callbacks ran. The fixture owns one float that its tweens read
 * and write, so a tween has to be killed or finished before the next one in the same test can use
 * that float cleanly. Step sizes are mostly quarters and halves of a second, which floating point
 * holds exactly, so loop ends and delays fall on known frames. Time scale and the live tween count
 * are static state that tests share.
 */
#include "engine/EngineTestSupport.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    // A linear 0 -> 1 tween of `value` over one second.
    std::shared_ptr<Tween> Unit(float duration = 1) {
        // Both lambdas capture the fixture, so the tween must not run after the test object is
        // gone. The start comes from the getter and not from an argument, so whatever `value`
        // holds when the tween starts is its origin.
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration);
    }
    // Steps whole frames of `dt` until `seconds` have passed.
    void Play(double seconds, double dt = 0.05) {
        // Repeated adding of a step like 0.05 can end a hair below the target, and without the
        // tolerance that would play one frame too many. A time that is not a multiple of dt is
        // rounded up to the next whole frame.
        for (double t = 0; t < seconds - 1e-9; t += dt)
            loop.Step(dt);
    }
    float value = 0;
};

TEST_F(TweenTest, EveryEaseFamilyAtAQuarterOfItsDuration) {
    // A step of 0.5 into a two second tween is a quarter of the way. OutQuad then gives 1 - 0.75 *
    // 0.75 = 0.4375. InElastic and InBack go below zero here, so the values are not clamped to
    // 0..1.
    const std::pair<Ease, float> cases[] = {
        {Ease::Linear, 0.25f},
        {Ease::InSine, 0.0761205f},
        {Ease::OutSine, 0.3826834f},
        {Ease::InOutSine, 0.1464466f},
        {Ease::InQuad, 0.0625f},
        {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},
        {Ease::InCubic, 0.015625f},
        {Ease::OutCubic, 0.578125f},
        {Ease::InOutCubic, 0.0625f},
        {Ease::InQuart, 0.00390625f},
        {Ease::OutQuart, 0.68359375f},
        {Ease::InOutQuart, 0.03125f},
        {Ease::InQuint, 0.0009765625f},
        {Ease::OutQuint, 0.7626953f},
        {Ease::InOutQuint, 0.015625f},
        {Ease::InExpo, 0.0055243f},
        {Ease::OutExpo, 0.8232233f},
        {Ease::InOutExpo, 0.015625f},
        {Ease::InCirc, 0.0317541f},
        {Ease::OutCirc, 0.6614378f},
        {Ease::InOutCirc, 0.0669873f},
        {Ease::InElastic, -0.0055243f},
        {Ease::OutElastic, 0.9116117f},
        {Ease::InOutElastic, 0.0119694f},
        {Ease::InBack, -0.0641366f},
        {Ease::OutBack, 0.8174097f},
        {Ease::InBounce, 0.0273438f},
        {Ease::OutBounce, 0.4726563f},
    };
    for (auto [ease, expected] : cases) {
        // Has to come before the first step, where the getter reads the start value; otherwise the
        // tween would begin from the last result.
        value = 0;
        auto tween = Unit(2);
        tween->SetEase(ease);
        loop.Step(0.5);
        EXPECT_NEAR(value, expected, 1e-5f) << static_cast<int>(ease);
        // Without this the old tween would keep writing to `value` alongside the next one.
        tween->Kill();
    }
    // Walks the enum by number, so it relies on InOutBounce being the last member and on the
    // numbers having no gaps. An ease added after it would not be checked.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-6f) << e;
    }
}

TEST_F(TweenTest, LoopKindsAtFixedTimes) {
    struct Case {
        int loops;
        LoopType type;
        double at;
        float expected;
        bool active;
    };
    // Yoyo runs odd laps backwards, counting from zero: at 1.25 it is a quarter into lap 1 and
    // reads 0.75, and so it does at 11.25 in lap 11. Two yoyo laps therefore end at 0, not 1. A
    // loop count of -1 never finishes.
    const Case cases[] = {
        {3, LoopType::Restart, 0.5, 0.5f, true},     {3, LoopType::Restart, 1.25, 0.25f, true},
        {3, LoopType::Restart, 3.5, 1.0f, false},    {2, LoopType::Yoyo, 1.25, 0.75f, true},
        {2, LoopType::Yoyo, 2.5, 0.0f, false},       {-1, LoopType::Yoyo, 11.25, 0.75f, true},
        {-1, LoopType::Restart, 10.75, 0.75f, true},
    };
    for (auto& c : cases) {
        value = 0;
        int steps = 0, completes = 0;
        auto tween = Unit();
        tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        tween->OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        Play(c.at, 0.25);
        EXPECT_NEAR(value, c.expected, 1e-5f) << c.loops << " loops at " << c.at;
        EXPECT_EQ(tween->IsActive(), c.active) << c.loops << " loops at " << c.at;
        // While running, the whole seconds equal the finished laps, as each lap lasts one second:
        // 1.25 gives 1. Once finished, the count stays at the loop count, so 3.5 seconds of three
        // loops give 3 steps.
        EXPECT_EQ(steps, c.active ? static_cast<int>(c.at) : c.loops);
        EXPECT_EQ(completes, c.active ? 0 : 1);
        tween->Kill();
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    std::vector<std::string> calls;
    auto tween = Unit();
    tween->SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { calls.push_back("start"); });
    loop.Step(0.25);
    value = 0.5f; // moved by someone else during the delay
    // This frame uses up the delay exactly: the tween starts and reads 0.5 but has no time left to
    // move. Half a second later it is midway between 0.5 and 1, at 0.75.
    loop.Step(0.25);
    EXPECT_THAT(calls, ElementsAre("start"));
    EXPECT_FLOAT_EQ(value, 0.5f);
    loop.Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScaleAndPausedOnesHold) {
    float other = 0;
    auto scaled = Unit();
    auto unscaled = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    scaled->SetEase(Ease::Linear);
    // With SetUpdate(true) the tween advances by unscaled time, so it moves while the time scale
    // is 0.
    unscaled->SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    loop.Step(0.5);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FLOAT_EQ(other, 0.5f);
    // The scale is static, so it is put back for the rest of this test and for later ones.
    Time::SetTimeScale(1);
    unscaled->Pause();
    loop.Step(0.25);
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    unscaled->Play();
    loop.Step(0.25);
    EXPECT_FLOAT_EQ(other, 0.75f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    std::vector<std::string> calls;
    auto stopped = Unit();
    stopped->SetEase(Ease::Linear).OnComplete([&] { calls.push_back("a.complete"); });
    stopped->OnKill([&] { calls.push_back("a.kill"); });
    loop.Step(0.25);
    // A plain Kill leaves the value where it is and calls OnKill but not OnComplete.
    stopped->Kill();
    loop.Step(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Vector2 position(0, 0);
    auto completed =
        Tween::To<Vector2>([&] { return position; }, [&](Vector2 v) { position = v; }, Vector2(10, 20), 1.0f);
    completed->OnComplete([&] { calls.push_back("b.complete"); }).OnKill([&] { calls.push_back("b.kill"); });
    loop.Step(0.25);
    // Completing writes the end value and calls OnComplete before OnKill. The manager's live count
    // drops to zero without another frame.
    completed->Kill(true);
    EXPECT_EQ(position, Vector2(10, 20));
    EXPECT_THAT(calls, ElementsAre("a.kill", "b.complete", "b.kill"));
    EXPECT_FALSE(completed->IsActive());
    EXPECT_EQ(TweenManager::liveCount(), 0u);
}

TEST_F(TweenTest, ColoursVectorsAndShortestAngles) {
    Color color = Color::black();
    // The returned pointer is dropped, yet the tween still runs on the later step, so callers need
    // not hold on to it. Alpha is tweened like the other channels, from 1 to 0.
    Tween::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0, 0), 1.0f)
        ->SetEase(Ease::Linear);
    Vector3 scale = Vector3::one();
    Tween::To<Vector3>([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3(3, 3, 3), 1.0f)
        ->SetEase(Ease::Linear);
    float angle = 350;
    // From 350 to 10 the short way is 20 degrees forward. Halfway is 360, so the written angle is
    // not wrapped back to 0.
    Tween::ToAngle([&] { return angle; }, [&](float v) { angle = v; }, 10, 1.0f)->SetEase(Ease::Linear);
    loop.Step(0.5);
    EXPECT_EQ(color, Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(scale, Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(angle, 360);
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    auto& object = GameObject::Create("Mover");
    auto& probe = object.AddComponent<Probe>(events);
    std::shared_ptr<Tween> made;
    probe.onUpdate = [&](Probe&) {
        // Creates the tween on the first update alone. SetEase returns a reference, so
        // shared_from_this is needed to get an owning pointer back.
        if (!made) made = Unit()->SetEase(Ease::Linear).shared_from_this();
    };
    loop.Step(0.25);
    EXPECT_FLOAT_EQ(value, 0);
    loop.Step(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, TweenKilledWithItsComponentNeverCallsBack) {
    auto& object = GameObject::Create("Owner");
    auto& owner = object.AddComponent<Marker>();
    int calls = 0;
    auto tween = Unit();
    // Links the tween to the component's lifetime. The single call counted is the OnUpdate of the
    // first frame; after the object is destroyed not even OnKill runs.
    tween->SetLink(owner).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    loop.Step(0.25);
    EXPECT_EQ(calls, 1);
    Object::DestroyImmediate(object);
    loop.Step(0.25);
    loop.Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween->IsActive());
    // The tween was given no ease, so the value must match the default one at the frame before
    // destruction.
    EXPECT_FLOAT_EQ(value, Evaluate(DefaultEase, 0.25f));
}

TEST_F(TweenTest, SequenceCallbacksFireInTimelineOrder) {
    std::vector<std::string> calls;
    float a = 0, b = 0, c = 0;
    // The lambdas outlive this call, so they copy the name and refer to the caller's float, not to
    // anything local to the helper.
    auto make = [&](float& target, std::string name, float duration) {
        auto tween = Tween::To<float>([&target] { return target; }, [&target](float v) { target = v; }, 1.0f,
                                      duration);
        tween->SetEase(Ease::Linear)
            .OnStart([&calls, name] { calls.push_back(name + ".start"); })
            .OnComplete([&calls, name] { calls.push_back(name + ".complete"); });
        return tween;
    };
    auto sequence = Sequence::Create();
    // Join starts b together with a, so the timeline reads: a from 0 to 1, b from 0 to 0.5, a gap
    // to 1.5, the callback there, and c from 1.5 to 2.5. The callback inserted at 0.25 does not
    // lengthen it.
    sequence->Append(make(a, "a", 1))
        .Join(make(b, "b", 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("callback"); })
        .Append(make(c, "c", 1))
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); });
    sequence->OnComplete([&] { calls.push_back("sequence.complete"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    // One frame passes both the callback at 0.25 and the end of b at 0.5; they must still fire in
    // that order.
    loop.Step(0.75);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0);
    Play(2.0, 0.25);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_THAT(calls, ElementsAre("a.start", "b.start", "quarter", "b.complete", "a.complete", "callback",
                                   "c.start", "c.complete", "sequence.complete"));
    EXPECT_EQ(TweenManager::liveCount(), 0u);
}

TEST_F(TweenTest, RestartingSequenceRewindsItsTweensAndRepeatsItsCallbacks) {
    std::vector<std::string> calls;
    auto sequence = Sequence::Create();
    sequence->AppendCallback([&] { calls.push_back("begin"); })
        .Append(Unit()->SetEase(Ease::Linear).shared_from_this());
    sequence->SetLoops(2, LoopType::Restart);
    sequence->OnStepComplete([&] { calls.push_back("step"); });
    loop.Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Reaches 1.25, a quarter into the second lap. The same frame ends lap one, rewinds the value
    // and fires the callback at time zero again, so "step" comes before the second "begin".
    loop.Step(0.75);
    EXPECT_FLOAT_EQ(value, 0.25f);
    loop.Step(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_THAT(calls, ElementsAre("begin", "step", "begin", "step"));
}

} // namespace
