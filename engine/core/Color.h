// Colours: float RGBA (Color) and 8-bit RGBA (Color32), value types.
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Mathf.h"

#include <cstdint>
#include <string>

namespace engine {

struct Color32;

// Channels are stored as given, so sums and scaled colours may leave 0..1 until Color32 clamps
// them. The default is transparent black, whereas giving three channels makes the colour opaque.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1)
        : r(r)
        , g(g)
        , b(b)
        , a(a) {}

    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // t is clamped to 0..1.
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // A t outside 0..1 runs past the end colours: from 0 to 1 at t = 1.5 gives 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Approximate, like vectors.
    friend constexpr bool operator==(Color x, Color y) {
        // The squared distance over the four channels is compared, so a gap under 0.00001 counts
        // as equal.
        Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }

    std::string ToString() const { return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a); }
};

// Converts implicitly to and from Color, and a byte survives the round trip unchanged. Unlike
// Color, equality here is exact.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r)
        , g(g)
        , b(b)
        , a(a) {}
    // Each channel clamped to 0..1 and rounded (halves to even) to 0..255.
    Color32(Color c)
        : r(ToByte(c.r))
        , g(ToByte(c.g))
        , b(ToByte(c.b))
        , a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        // The bytes promote to int before subtracting, so a falling channel gives a negative step
        // instead of wrapping: 200 to 100 at 0.25 gives 175. The cast drops the fraction, so 10 to
        // 15 at 0.5 gives 12, not 13.
        auto mix = [t](std::uint8_t from, std::uint8_t to) {
            return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) = default;

    std::string ToString() const { return Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a); }

private:
    // Clamping comes before the cast, which has no defined result for a float outside the byte
    // range. A channel of 0.5 becomes 127.5 and rounds to 128, the even neighbour.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

} // namespace engine
