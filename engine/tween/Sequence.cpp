/*
 * Plays tweens and callbacks on one timeline. The building methods turn each addition into an
 * entry with an absolute start, keep the entries sorted and lengthen the sequence as needed; they
 * do nothing once it has started. During play, ApplyAt turns time into a play head and finishes
 * the old loop when a new one begins. Sweep then moves the head in steps, and SweepTo positions
 * each tween and fires the callbacks passed.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Sequence::Sequence()
    : Tween(0) {
    // ApplyAt eases the whole timeline, so Linear lets the entries run at their own pace by
    // default.
    SetEase(Ease::Linear);
}

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    TweenManager::Add(sequence);
    return sequence;
}

bool Sequence::Editable() const {
    if (!started()) return true;
    Log::Warning("A sequence cannot change once it has started");
    return false;
}

void Sequence::Grow(float end) {
    if (end > Duration(false)) SetDuration(end);
}

void Sequence::Place(float start, std::shared_ptr<Tween> tween) {
    if (!tween || !Editable() || tween.get() == this) return;
    // An endless tween has no finite end from which to size the sequence.
    if (tween->loops_ < 0) {
        Log::Warning("An endless tween in a sequence plays once");
        tween->loops_ = 1;
    }
    tween->nested_ = true;
    // The tween's delay becomes part of its start: appended at 2 with a delay of 0.5 and a length
    // of 1, it runs from 2.5 to 3.5.
    const float at = std::max(0.0f, start) + tween->delay();
    Grow(at + tween->Duration(true));
    // Stable by start: entries at one time keep the order they were added in.
    auto position = std::upper_bound(entries_.begin(), entries_.end(), at,
                                     [](float time, const Entry& entry) { return time < entry.start; });
    entries_.insert(position, Entry{at, std::move(tween), {}});
    // Kept without the delay, so a joined tween lines up with the requested position and adds only
    // its own delay.
    lastStart_ = std::max(0.0f, start);
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Place(Duration(false), std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    // Follows the tween placed last by any method, so after Insert it joins the inserted one.
    // Callbacks do not move this position.
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, std::shared_ptr<Tween> tween) {
    Place(atPosition, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A gap is just extra duration; the next Append starts after it.
    if (Editable() && seconds > 0) SetDuration(Duration(false) + seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!Editable() || seconds <= 0) return *this;
    for (auto& entry : entries_)
        entry.start += seconds;
    // Shifted along with the entries, so a later Join still meets the same tween.
    lastStart_ += seconds;
    SetDuration(Duration(false) + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(Duration(false), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    if (!Editable() || !callback) return *this;
    const float at = std::max(0.0f, atPosition);
    Grow(at);
    auto position = std::upper_bound(entries_.begin(), entries_.end(), at,
                                     [](float time, const Entry& entry) { return time < entry.start; });
    entries_.insert(position, Entry{at, nullptr, std::move(callback)});
    return *this;
}

// With a tween ending at 1 and a callback at 2, going from 0.5 to 3 stops at 1, 2 and 3. Going
// backwards, NextBoundary finds nothing between and the head moves in one step.
void Sequence::Sweep(float head) {
    // Forward, stop at every start and end on the way, so callbacks fire in timeline order.
    for (float next = NextBoundary(time_, head); next < head && !killed_; next = NextBoundary(time_, head))
        SweepTo(next);
    if (!killed_) SweepTo(head);
}

float Sequence::NextBoundary(float from, float to) const {
    float next = to;
    for (auto& entry : entries_) {
        const float end = entry.tween ? entry.start + entry.tween->Duration(true) : entry.start;
        // Strict on both sides: a boundary at the current head has been handled already, and
        // returning it again would keep Sweep from advancing.
        if (entry.start > from && entry.start < next) next = entry.start;
        if (end > from && end < next) next = end;
    }
    return next;
}

void Sequence::SweepTo(float head) {
    const float previous = time_;
    // Moved before any entry is shown; the old position stays in previous for the callback test.
    time_ = head;
    auto show = [&](Entry& entry) {
        if (!entry.tween) {
            // Callbacks fire on the way forward only, when the play head reaches or passes them.
            if (head >= entry.start && previous < entry.start) entry.callback();
            return;
        }
        Tween& tween = *entry.tween;
        // A tween not yet reached stays untouched until the head gets to it, but one that has
        // started is taken back to its beginning when the head moves before it.
        if (tween.killed_ || (head < entry.start && !tween.started_)) return;
        // Clamping leaves a tween the head has passed at its end, even when the step went far
        // beyond it.
        tween.Goto(std::clamp(static_cast<double>(head - entry.start), 0.0, double(tween.Duration(true))));
    };
    // The order matters when tweens drive the same value: forwards the later entry has the last
    // word, backwards the earlier one. killed_ is tested each time because a callback may kill the
    // sequence.
    if (head >= previous) {
        for (std::size_t i = 0; i < entries_.size() && !killed_; ++i)
            show(entries_[i]);
    } else {
        for (std::size_t i = entries_.size(); i-- > 0 && !killed_;)
            show(entries_[i]);
    }
}

void Sequence::ApplyAt(float time, bool backwards) {
    const float length = Duration(false);
    // A sequence without length has no fraction to ease, so it takes the time as it is.
    const float head = length > 0 ? EasedFraction(time) * length : time;
    if (loop_ != loopShown_ && time_ >= 0) {
        // Finish the loop the head was in, then start the new one from its end.
        const bool wasBackwards = loopType_ == LoopType::Yoyo && loopShown_ % 2 == 1;
        // In a yoyo the odd loops run backwards, so loop 1 finishes at 0 and loop 2 at the full
        // length.
        Sweep(wasBackwards ? 0.0f : length);
        if (!backwards && !wasBackwards) Sweep(0.0f); // a restart rewinds every tween
        // A callback fires only if the head was below its start, so one at 0 needs a head before 0
        // to fire again in the new loop.
        if (!backwards) time_ = -1;
    }
    loopShown_ = loop_;
    Sweep(head);
}

} // namespace engine
