// A timeline of tweens, intervals and callbacks played as one tween: Append places a tween after
// everything so far, Join alongside the last appended one, Insert at a time; intervals add silence and
// callbacks fire when the play head reaches them. The sequence owns its tweens and drives them: they stop
// advancing on their own, their callbacks still fire in timeline order, and their loops must be finite.
// Build a sequence before it starts (in the frame it was made); it loops, eases and is killed like any
// tween. Main thread only.
#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    Sequence& Append(std::shared_ptr<Tween> tween);
    // Starts with the last appended or joined tween (at the start when there is none).
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atPosition, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);

protected:
    Sequence();
    void ApplyAt(float time, bool backwards) override;

private:
    struct Entry {
        float start = 0;
        std::shared_ptr<Tween> tween; // none for a callback
        Callback callback;
    };
    bool Editable() const;
    void Place(float start, std::shared_ptr<Tween> tween);
    void Grow(float end);
    // Moves the play head to `head`, showing every tween on the way in timeline order (reversed when
    // moving back).
    void Sweep(float head);
    void SweepTo(float head);
    // The first start or end of an entry after `from` and before `to`; `to` when there is none.
    float NextBoundary(float from, float to) const;

    std::vector<Entry> entries_;
    float lastStart_ = 0;
    float time_ = -1; // play head of the last sweep; before the start at first
    int loopShown_ = 0;
};

} // namespace engine
