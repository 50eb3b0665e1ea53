/*
 * Evaluates a gradient from two independent lists of keys, one for colour and one for alpha.
 * SetKeys sorts both lists, and Evaluate runs each through Sample, which relies on that order. The
 * two results are then joined into one colour, so the lists may differ in length and times.
 */
#include "engine/tween/Gradient.h"

#include "engine/core/Mathf.h"

#include <algorithm>

namespace engine {

namespace {

// The value of sorted keys at t: held or blended between the keys around it.
template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Read read) {
    if (keys.empty()) return none;
    // The first key at or after t, so a t exactly on a key reads that key, and the first of
    // several that share a time.
    auto next = std::find_if(keys.begin(), keys.end(), [t](const Key& key) { return key.time >= t; });
    if (next == keys.end()) return read(keys.back());
    // Before the first key its value holds in both modes. In fixed mode with keys at 0.3 and 0.7,
    // t = 0.5 reads the key at 0.7.
    if (next == keys.begin() || mode == GradientMode::Fixed) return read(*next);
    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives u = 0.25, a quarter of the way to the next value.
    const float u = span > 0 ? (t - previous.time) / span : 1.0f;
    return read(previous) + (read(*next) - read(previous)) * u;
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Stable, so keys sharing a time keep the order given, and a pair of them makes a hard edge.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color color = Sample(colorKeys_, t, mode, Color::white(), [](const GradientColorKey& key) {
        // The alpha of a colour key has no effect: it is zeroed here and replaced from the alpha
        // keys below.
        return Color(key.color.r, key.color.g, key.color.b, 0);
    });
    color.a = Sample(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return color;
}

} // namespace engine
