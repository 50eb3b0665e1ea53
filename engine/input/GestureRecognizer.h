// Base of the gesture recognisers (tap, swipe, pan, scale, rotate). A gesture host feeds each enabled
// recogniser the touches that began on its view once per frame; the recogniser tracks their focus (the
// mean position), moves through its states and raises StateUpdated on every change and on every update
// while it executes. Ended and Failed are reported once; the recogniser is then Possible again, and a
// failed or overruled one ignores its touches until they lift.
//
// A recogniser begins only when no other executing one forbids it: two recognisers run together when
// either allows the other; otherwise one that needs more touches (a pinch) ends one that needs fewer (a
// pan), and the other way round the newcomer waits. Distances in "units" are inches on the screen's
// dpi. Main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <set>
#include <vector>

namespace engine {

class GestureHost;

enum class GestureRecognizerState { Possible, Began, Executing, Ended, EndPending, Failed };

class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

    bool enabled() const { return enabled_; }
    // Disabling ends what it executes and drops its touches.
    void SetEnabled(bool enabled);
    // The object whose rect is the hit area; none means the whole screen.
    GameObject* view() const { return view_.Get(); }
    void SetView(GameObject* view) { view_ = Ref<GameObject>(view); }

    GestureRecognizerState state() const { return state_; }
    // Under way: it began and has not ended.
    bool executing() const {
        return state_ == GestureRecognizerState::Began || state_ == GestureRecognizerState::Executing;
    }
    // Mean position of the tracked touches (pixels), where they started, and its movement since the last
    // update.
    float focusX() const { return focus_.x; }
    float focusY() const { return focus_.y; }
    float startFocusX() const { return startFocus_.x; }
    float startFocusY() const { return startFocus_.y; }
    float deltaX() const { return delta_.x; }
    float deltaY() const { return delta_.y; }
    float distanceX() const { return focus_.x - startFocus_.x; }
    float distanceY() const { return focus_.y - startFocus_.y; }
    // Focus velocity in pixels per second over the last update, and its length.
    float velocityX() const { return velocity_.x; }
    float velocityY() const { return velocity_.y; }
    float speed() const { return velocity_.magnitude(); }
    const std::vector<Touch>& currentTrackedTouches() const { return tracked_; }

    // Lets the two recognisers execute at the same time (both ways).
    void AllowSimultaneousExecution(GestureRecognizer& other);
    void DisallowSimultaneousExecution(GestureRecognizer& other);
    bool AllowsSimultaneousExecution(const GestureRecognizer& other) const;

    Event<GestureRecognizer&> StateUpdated;

    // Touches a recogniser takes: it ignores more, and needs at least the minimum.
    int minimumNumberOfTouchesToTrack = 1;
    int maximumNumberOfTouchesToTrack = 1;

    static float UnitsToPixels(float units);
    static float PixelsToUnits(float pixels);

protected:
    // Once per frame while enabled, after the tracked touches and the focus were updated.
    virtual void Process(const TouchFrame& frame, double now) = 0;
    // Puts recogniser-specific progress back to the start.
    virtual void ResetGesture() {}
    // Began and Executing may be refused (false) while another recogniser executes. Ended and Failed
    // are raised and the state returns to Possible.
    bool SetState(GestureRecognizerState state);
    // Raises StateUpdated for an update in the same state.
    void Updated() { StateUpdated.Invoke(*this); }
    // Ignores the tracked touches until they lift.
    void IgnoreUntilLifted() { ignoring_ = true; }
    // The tracked touches that are still down.
    int touchesDown() const;
    double startTime() const { return startTime_; }
    bool touchSetChanged() const { return touchSetChanged_; }
    // Focus set directly (desktop stand-ins).
    // Whether the desktop stand-ins act on this recogniser this frame (the pointer is on its view).
    bool emulationAllowed() const { return emulationAllowed_; }
    void SetFocus(Vector2 focus) {
        focus_ = focus;
        if (!executing()) startFocus_ = focus;
    }

private:
    friend class GestureHost;
    bool Tracks(int fingerId) const { return trackedIds_.contains(fingerId); }
    bool Take(int fingerId);
    void Step(const TouchFrame& frame, double now);
    void Reset();

    GestureHost* host_ = nullptr;
    bool enabled_ = true;
    Ref<GameObject> view_;
    GestureRecognizerState state_ = GestureRecognizerState::Possible;
    std::set<int> trackedIds_;
    std::vector<Touch> tracked_;
    std::set<const GestureRecognizer*> simultaneous_;
    Vector2 focus_, startFocus_, delta_, velocity_;
    double startTime_ = 0;
    double lastTime_ = 0;
    std::size_t lastCount_ = 0;
    bool touchSetChanged_ = false;
    bool ignoring_ = false;
    bool emulationAllowed_ = false;
};

} // namespace engine
