// Where touches come from. The gesture host polls its source once per frame, in the input phase.
// DrivenTouchSource is fed by calls (tests, and the SDL stand-in below it): each call is one event, and
// a finger changes at most once per frame, so a press and release given together span two frames.
// Main thread only.
#pragma once

#include "engine/input/Touch.h"

#include <deque>
#include <map>

namespace engine {

class TouchSource {
public:
    virtual ~TouchSource() = default;
    virtual void Poll(TouchFrame& frame) = 0;
};

class DrivenTouchSource : public TouchSource {
public:
    void Down(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void Up(int fingerId);
    void Cancel(int fingerId);
    // Desktop stand-ins: a wheel step scales by `multiplier`, a right-button drag rotates, at `pointer`.
    void Scale(float multiplier, Vector2 pointer);
    void Rotate(float radians, Vector2 pointer);

    void Poll(TouchFrame& frame) override;
    bool IsDown(int fingerId) const { return down_.contains(fingerId); }

private:
    struct Change {
        int fingerId;
        Vector2 position;
        TouchPhase phase;
    };
    std::deque<Change> pending_;
    std::map<int, Vector2> down_;
    float scale_ = 1;
    float rotation_ = 0;
    Vector2 pointer_;
};

} // namespace engine
