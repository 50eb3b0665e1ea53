/*
 * Advances the live tweens once per frame from a player loop hook. Update calls Advance, which
 * uses up the delay and adds the remaining time to the position; Goto turns that position into a
 * loop and a time within it, shows it through ApplyAt and fires the callbacks it crosses. Kill
 * with completion takes the same path through Goto. Dying only sets a flag, and Update erases dead
 * and nested tweens after its pass. Callbacks may kill the tween that runs them, so killed_ is
 * tested again before more work follows.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

std::vector<std::shared_ptr<Tween>>& LiveTweens() {
    static std::vector<std::shared_ptr<Tween>> live;
    return live;
}

const PlayerLoop::Hook tick = PlayerLoop::AddHook(
    FramePhase::Tweens, [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
const PlayerLoop::Hook clearAtShutdown = PlayerLoop::AddShutdownHook([] { TweenManager::Clear(); });

// More loops than this in one advance means a loop far shorter than a frame: the rest are skipped.
constexpr int MaxStepsPerAdvance = 1000;

// Moves end_ when the tween starts, since the shorter way depends on the start angle read then.
// The setter can therefore receive angles outside 0..360.
class AngleTween : public tween_detail::ValueTween<float> {
public:
    using ValueTween::ValueTween;

protected:
    void Begin() override {
        ValueTween::Begin();
        // From 350 to 10 the difference of -340 wraps to 20, so the tween runs to 370; from 10 to
        // 350 it wraps to 340, becomes -20, and the tween runs to -10.
        float delta = Mathf::Repeat(end_ - start_, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        end_ = start_ + delta;
    }
};

} // namespace

Tween::Tween(float duration)
    : duration_(duration > 0 && std::isfinite(duration) ? duration : 0.0f) {
    // Stays -1 for a tween made outside a frame, which Advance then doesn't hold back.
    if (PlayerLoop::inFrame()) createdFrame_ = Time::frameCount();
}

std::shared_ptr<Tween> Tween::ToAngle(std::function<float()> getter, std::function<void(float)> setter,
                                      float endDegrees, float duration) {
    auto tween = std::make_shared<AngleTween>(std::move(getter), std::move(setter), endDegrees, duration);
    // The list shares ownership, so the tween runs on even if the caller drops the returned
    // pointer.
    TweenManager::Add(tween);
    return tween;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Keeps loops_ at -1 or at least 1, which the loop arithmetic in Goto relies on.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // A curve wins over an ease in EasedFraction, so it has to go for the new ease to show.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaledTime_ = unscaledTime;
    return *this;
}

Tween& Tween::SetLink(const Component& component) {
    link_ = Ref<Component>(const_cast<Component&>(component));
    // Tells a tween that was never linked from one whose component is gone; both can have an empty
    // link_.
    linked_ = true;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Play() {
    playing_ = true;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    // With an infinite length, Goto never finds an endless tween finished.
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

float Tween::EasedFraction(float time) const {
    // A zero duration counts as fully played, which avoids dividing by zero.
    const float fraction = duration_ > 0 ? time / duration_ : 1.0f;
    return curve_ ? curve_->Evaluate(fraction) : Evaluate(ease_, fraction);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        // An endless tween completes at the end of the loop it is in.
        const double end = loops_ < 0 ? (completedLoops_ + 1.0) * duration_ : Duration(true);
        // Also starts a tween still in its delay, so its start value is read and OnStart fires
        // first.
        Goto(end);
        // Goto can't complete an endless tween, so that is done here unless a callback has already
        // killed it.
        if (loops_ < 0 && !completed_ && !killed_) {
            completed_ = true;
            if (onComplete_) onComplete_();
        }
    }
    Die(true);
}

void Tween::Die(bool withCallbacks) {
    if (killed_) return;
    // Set before OnKill runs, so a Kill from inside that callback returns at once.
    killed_ = true;
    if (withCallbacks && onKill_) onKill_();
}

bool Tween::LinkGone() const {
    if (!linked_) return false;
    const Component* component = link_.Get();
    return !component || component->destroyed();
}

bool Tween::Advance(float deltaTime, float unscaledDeltaTime) {
    if (killed_) return false;
    // Tested before the pause, so a paused tween still dies with its component.
    if (LinkGone()) {
        Die(false);
        return false;
    }
    // A nested tween returns false, which makes Update drop it from the list; a paused one returns
    // true and stays.
    if (!playing_ || nested_) return !nested_;
    if (createdFrame_ >= 0 && createdFrame_ == Time::frameCount()) return true;
    double step = unscaledTime_ ? unscaledDeltaTime : deltaTime;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += step;
        if (delayElapsed_ < delay_) return true;
        // Time beyond the delay goes into the tween: with a delay of 0.5, 0.4 elapsed and a step
        // of 0.3, it starts 0.2 in.
        step = delayElapsed_ - delay_;
    }
    Goto(position_ + step);
    if (completed_) Die(true);
    return !killed_;
}

void Tween::Goto(double position) {
    if (!started_) {
        started_ = true;
        Begin();
        if (onStart_) onStart_();
        if (killed_) return;
    }
    const double full = Duration(true);
    position_ = std::max(0.0, position);
    const bool finished = position_ >= full;
    if (finished) position_ = full;

    int loop = 0;
    // A finished tween shows the end of its last loop, not the start of another: with 3 loops of 2
    // seconds, position 6 gives loop 2 at time 2, while position 5 gives loop 2 at time 1.
    double inLoop = duration_;
    if (duration_ > 0 && !finished) {
        loop = static_cast<int>(std::floor(position_ / duration_));
        inLoop = position_ - loop * static_cast<double>(duration_);
    } else if (finished) {
        loop = loops_ - 1;
    }
    const int loopsDone = finished ? loops_ : loop;
    // Lowering the count lets OnStepComplete fire again when these loops are replayed.
    if (loopsDone < completedLoops_) completedLoops_ = loopsDone; // moved back (inside a sequence)
    for (int steps = 0; completedLoops_ < loopsDone; ++steps) {
        if (steps == MaxStepsPerAdvance) {
            completedLoops_ = loopsDone;
            break;
        }
        // Each loop passed shows its end before it counts as done.
        loop_ = completedLoops_;
        const bool back = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
        ApplyAt(back ? 0.0f : duration_, back);
        ++completedLoops_;
        if (onStepComplete_) onStepComplete_();
        if (killed_) return;
    }
    loop_ = loop;
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // A 2-second yoyo at position 2.5 is 0.5 into loop 1, which runs back, so it shows time 1.5.
    ApplyAt(static_cast<float>(backwards ? duration_ - inLoop : inLoop), backwards);
    if (onUpdate_) onUpdate_();
    if (killed_) return;
    if (finished && !completed_) {
        completed_ = true;
        if (onComplete_) onComplete_();
    } else if (!finished) {
        // Moving back from the end lets OnComplete fire again at the next arrival.
        completed_ = false;
    }
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    LiveTweens().push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    auto& live = LiveTweens();
    // Tweens made by callbacks join the list and first run next frame.
    const std::size_t count = live.size();
    bool anyDead = false;
    for (std::size_t i = 0; i < count && i < live.size(); ++i) {
        // A callback may add tweens (the list grows) or clear them all: hold this one meanwhile.
        const std::shared_ptr<Tween> tween = live[i];
        // An exception ends only the tween that raised it; the others still advance this frame.
        try {
            if (!tween->Advance(deltaTime, unscaledDeltaTime)) anyDead = true;
        } catch (const std::exception& e) {
            Log::Error("Tween callback failed: {0}", e);
            tween->Die(false);
            anyDead = true;
        }
    }
    // Erasing waits until the pass is over, so the indexes above stay valid.
    if (anyDead) std::erase_if(live, [](const auto& tween) { return tween->killed_ || tween->nested_; });
}

std::size_t TweenManager::liveCount() {
    std::size_t count = 0;
    // Killed tweens can remain listed until the next Update, so they are left out of the count.
    for (auto& tween : LiveTweens())
        count += !tween->killed_ && !tween->nested_;
    return count;
}

void TweenManager::Clear() {
    // Taking the list out first leaves LiveTweens empty while these die, which also ends an Update
    // pass that called this through a callback.
    auto live = std::move(LiveTweens());
    LiveTweens().clear();
    for (auto& tween : live)
        tween->Die(false);
}

} // namespace engine
