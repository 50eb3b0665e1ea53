/*
 * Does the tracking and state changes that the concrete recognisers share. Step picks the taken
 * touches out of the frame, derives focus, movement and velocity from them and calls Process,
 * where the subclass reads these values and moves on through SetState. Finger ids enter through
 * Take and leave in Step once the touch has finished or vanished, or all at once in Reset.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/input/GestureHost.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

namespace {
float Dpi() {
    const float dpi = Screen::dpi();
    // Keeps the conversions usable when no positive dpi is reported, and PixelsToUnits from
    // dividing by zero. At 96 dpi, 0.5 units are 48 pixels.
    return dpi > 0 ? dpi : 96.0f;
}
} // namespace

float GestureRecognizer::UnitsToPixels(float units) {
    return units * Dpi();
}

float GestureRecognizer::PixelsToUnits(float pixels) {
    return pixels / Dpi();
}

void GestureRecognizer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Must come before Reset, which returns to Possible silently.
    if (!enabled && executing()) SetState(GestureRecognizerState::Ended);
    enabled_ = enabled;
    Reset();
}

void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer& other) {
    simultaneous_.insert(&other);
    other.simultaneous_.insert(this);
}

void GestureRecognizer::DisallowSimultaneousExecution(GestureRecognizer& other) {
    simultaneous_.erase(&other);
    other.simultaneous_.erase(this);
}

bool GestureRecognizer::AllowsSimultaneousExecution(const GestureRecognizer& other) const {
    // Either side's entry is enough, so the answer does not depend on which of the two asks.
    return simultaneous_.contains(&other) || other.simultaneous_.contains(this);
}

bool GestureRecognizer::SetState(GestureRecognizerState state) {
    // Only entering execution needs the host's consent; Executing repeated while under way does
    // not. A refusal leaves the state as it was and raises nothing.
    const bool starting = state == GestureRecognizerState::Began ||
                          (state == GestureRecognizerState::Executing && !executing());
    if (starting && host_ && !host_->MayBegin(*this)) return false;
    state_ = state;
    StateUpdated.Invoke(*this);
    if (state == GestureRecognizerState::Ended || state == GestureRecognizerState::Failed) {
        // Listeners have just seen Ended or Failed in state(); only afterwards does the recogniser
        // become Possible. The tracked ids stay, unlike in Reset.
        state_ = GestureRecognizerState::Possible;
        ResetGesture();
    }
    return true;
}

int GestureRecognizer::touchesDown() const {
    return static_cast<int>(std::count_if(tracked_.begin(), tracked_.end(),
                                          [](const Touch& touch) { return !touch.finished(); }));
}

bool GestureRecognizer::Take(int fingerId) {
    if (static_cast<int>(trackedIds_.size()) >= maximumNumberOfTouchesToTrack) return false;
    trackedIds_.insert(fingerId);
    return true;
}

void GestureRecognizer::Reset() {
    trackedIds_.clear();
    tracked_.clear();
    lastCount_ = 0;
    ignoring_ = false;
    state_ = GestureRecognizerState::Possible;
    ResetGesture();
}

void GestureRecognizer::Step(const TouchFrame& frame, double now) {
    tracked_.clear();
    for (const Touch& touch : frame.touches) {
        if (trackedIds_.contains(touch.fingerId)) tracked_.push_back(touch);
    }
    // Touches that vanished without an end (a source reset) count as lifted.
    std::erase_if(trackedIds_, [this](int id) {
        return std::none_of(tracked_.begin(), tracked_.end(),
                            [id](const Touch& t) { return t.fingerId == id; });
    });
    if (ignoring_) {
        // The touches have to be counted before the list is emptied, or the ignoring would stop at
        // once.
        if (touchesDown() == 0) ignoring_ = false;
        tracked_.clear();
    }
    const std::size_t count = tracked_.size();
    touchSetChanged_ = count != lastCount_;
    if (count > 0) {
        Vector2 sum;
        for (const Touch& touch : tracked_)
            sum += touch.position;
        // Touches at x 100 and 200 give a focus of 150. A finger that finished in this frame still
        // counts, so the count drops one frame later.
        const Vector2 focus = sum / static_cast<float>(count);
        // The start is set only when tracking goes from no touches to some, not when a further
        // finger joins.
        if (lastCount_ == 0) {
            startFocus_ = focus;
            startTime_ = now;
        }
        // A finger added or lifted moves the mean without any finger moving: no movement is reported.
        delta_ = touchSetChanged_ ? Vector2() : focus - focus_;
        const double dt = now - lastTime_;
        // Keeps the previous velocity when no time has passed or the touch count changed, since
        // neither case gives a usable movement.
        velocity_ = dt > 0 && !touchSetChanged_ ? delta_ / static_cast<float>(dt) : velocity_;
        focus_ = focus;
    } else {
        // Focus, start and velocity keep their last values after the touches are gone.
        delta_ = {};
    }
    lastCount_ = count;
    lastTime_ = now;
    if (!ignoring_ || frame.emulating()) Process(frame, now);
    // Removed only after Process, so that the recogniser sees each finished touch once.
    for (const Touch& touch : tracked_) {
        if (touch.finished()) trackedIds_.erase(touch.fingerId);
    }
    // While touches are ignored the tracked list is empty, so their ids are dropped here too. Ids
    // are taken only when a touch begins, so those fingers must be pressed anew.
    if (touchesDown() == 0 && !trackedIds_.empty()) trackedIds_.clear();
}

} // namespace engine
