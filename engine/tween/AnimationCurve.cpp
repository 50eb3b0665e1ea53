/*
 * Builds curves from keys sorted by time and evaluates them. Evaluate first wraps the time into
 * the range of the keys, then finds the two keys around it and blends them with Hermite. The
 * search relies on the sort order, which the constructor establishes and AddKey keeps.
 */
#include "engine/tween/AnimationCurve.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Tangents are slopes per unit of time while u runs 0 to 1, so they are multiplied by span. With
// flat keys (0, 0) and (2, 10), time 0.5 gives u = 0.25 and a value of 1.5625.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // An infinite tangent on either side of the segment makes it a step, and would turn the sum
    // below into infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
    : keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order, which decides the value after a
    // jump.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Both inner tangents equal the line's slope, which reduces the cubic to a straight line.
    // Equal times would divide by zero, so the slope is then 0.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

int AnimationCurve::AddKey(Keyframe key) {
    // Lands after existing keys of the same time; the indices of later keys move up by one.
    const auto index = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey) - keys_.begin();
    keys_.insert(keys_.begin() + index, key);
    return static_cast<int>(index);
}

// Needs at least one key. With keys from 1 to 3, time 4.5 loops to 2.5.
float AnimationCurve::Wrap(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    const bool before = time < first;
    const bool after = time > last;
    // Both ends count as inside, so a looping curve at exactly its last key gives that key's
    // value, not the first one's.
    if ((!before && !after) || span <= 0) return Mathf::Clamp(time, first, last);
    const WrapMode mode = before ? preWrapMode : postWrapMode;
    switch (mode) {
    case WrapMode::Loop:
        return first + Mathf::Repeat(time - first, span);
    case WrapMode::PingPong:
        return first + Mathf::PingPong(time - first, span);
    case WrapMode::Clamp:
        break;
    }
    return before ? first : last;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    time = Wrap(time);
    // Finds the first key strictly later than time. Where two keys share a time, the later one in
    // order applies from that time on, so the value jumps there.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0), EarlierKey);
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    return Hermite(*(next - 1), *next, time);
}

} // namespace engine
