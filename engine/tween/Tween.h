// Tweens: a value moved from where it is when the tween starts to an end value over a duration, through
// an ease or a curve, after an optional delay and with optional loops. Tweens advance in the player
// loop's tween phase on scaled game time (or unscaled time, SetUpdate(true)). A tween made during a
// frame first advances in the next one; its start value is read when its delay is over.
//
// Callbacks: OnStart (once, when it starts), OnUpdate (each advance), OnStepComplete (each finished
// loop), OnComplete (once, at the end), OnKill (when it dies). A finished tween dies at once; Kill()
// stops it where it is and Kill(true) completes it first. A tween linked to a component dies silently
// (no callback at all) once the component is destroyed. Main thread only.
//
//   auto tween = Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f);
//   tween->SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo).SetLink(*this);
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace engine {

class Component;
class Sequence;

enum class LoopType {
    Restart, // every loop runs from the start value to the end value
    Yoyo,    // every second loop runs back from the end value to the start value
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // A float, colour or vector tween over a getter and a setter.
    // T is taken from endValue (float, Color, Vector2, Vector3).
    template <class T>
    static std::shared_ptr<Tween> To(std::type_identity_t<std::function<T()>> getter,
                                     std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                     float duration);
    // An angle in degrees that turns the shorter way round to endDegrees.
    static std::shared_ptr<Tween> ToAngle(std::function<float()> getter, std::function<void(float)> setter,
                                          float endDegrees, float duration);

    // Configuration; effective before the tween starts (loops and ease also later).
    Tween& SetDelay(float seconds);
    // loops: times the tween runs; -1 for endless (not inside a sequence).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // A curve over 0..1 in place of an ease.
    Tween& SetEase(AnimationCurve curve);
    // True: advance on unscaled time, whatever the time scale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetLink(const Component& component);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Pause();
    void Play();
    // Stops the tween; with complete, it first jumps to its end (end value, OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end and dies.
    void Complete() { Kill(true); }

    // Alive: neither finished nor killed.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return completed_; }
    float delay() const { return delay_; }
    // One loop's length, or every loop's (infinity for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended.
    float Elapsed() const { return static_cast<float>(position_); }
    int CompletedLoops() const { return completedLoops_; }

protected:
    explicit Tween(float duration);

    // Reads start values; called once, when the tween starts.
    virtual void Begin() {}
    // Shows the tween at `time` seconds into one loop (0..Duration(false)); `backwards` when a yoyo loop
    // runs back.
    virtual void ApplyAt(float time, bool backwards) = 0;
    // The eased fraction of one loop at `time`.
    float EasedFraction(float time) const;
    void SetDuration(float duration) { duration_ = duration; }
    bool started() const { return started_; }

private:
    friend class Sequence;
    friend class TweenManager;

    // Advances by the frame's time; false once dead.
    bool Advance(float deltaTime, float unscaledDeltaTime);
    // Shows the tween at `position` seconds after its delay, firing the callbacks it crosses.
    void Goto(double position);
    void Die(bool withCallbacks);
    bool LinkGone() const;

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = DefaultEase;
    std::optional<AnimationCurve> curve_;
    bool unscaledTime_ = false;
    bool linked_ = false;
    Ref<Component> link_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double delayElapsed_ = 0;
    double position_ = 0;
    int completedLoops_ = 0;
    int loop_ = 0; // the loop the last Goto showed
    std::int64_t createdFrame_ = -1;
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false; // owned by a sequence, which drives it
};

// Runs every live tween once per frame; the player loop's tween phase calls Update.
class TweenManager {
public:
    // Advances every live tween by the frame's times (benchmarks and tools call it directly).
    static void Update(float deltaTime, float unscaledDeltaTime);
    static std::size_t liveCount();
    // Kills every tween without callbacks (the player loop's end does this too).
    static void Clear();

private:
    friend class Tween;
    friend class Sequence;
    static void Add(std::shared_ptr<Tween> tween);
};

namespace tween_detail {
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Color LerpUnclamped(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
inline Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}

template <class T> class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : Tween(duration)
        , getter_(std::move(getter))
        , setter_(std::move(setter))
        , end_(endValue) {}

protected:
    void Begin() override { start_ = getter_(); }
    void ApplyAt(float time, bool) override { setter_(LerpUnclamped(start_, end_, EasedFraction(time))); }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};
} // namespace tween_detail

template <class T>
std::shared_ptr<Tween> Tween::To(std::type_identity_t<std::function<T()>> getter,
                                 std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                 float duration) {
    auto tween = std::make_shared<tween_detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue,
                                                               duration);
    TweenManager::Add(tween);
    return tween;
}

} // namespace engine
