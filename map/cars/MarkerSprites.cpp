/*
 * Draws the white marker pictures in code. Disc and Ring give Draw a function of the distance from
 * the centre, Draw turns it into alpha, and Whole wraps the texture as a sprite. Each picture is
 * built on its first call and then shared, so callers get a reference to the same sprite.
 */
#include "map/cars/MarkerSprites.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Korvane::MarkerSprites {

namespace {

constexpr int Size = 64;

// Coverage of a pixel from its distance to the shape's edge (negative inside), anti-aliased over a pixel.
std::shared_ptr<engine::Texture> Draw(const std::function<float(float)>& edgeDistance) {
    auto texture = engine::Texture::Create(Size, Size);
    const float centre = Size / 2.0f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float r = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // An edge distance of -0.5 or less is opaque, 0 gives half and 0.5 or more gives
            // nothing.
            const float alpha = std::clamp(0.5f - edgeDistance(r), 0.0f, 1.0f);
            texture->SetPixel(x, y, engine::Color32(255, 255, 255, static_cast<std::uint8_t>(alpha * 255 + 0.5f)));
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> Whole(std::shared_ptr<engine::Texture> texture, engine::Vector2 pivot) {
    const engine::Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Pixels per unit equal to the width make the sprite one unit wide: 64 / 64 for the disc, 4 /
    // 4 for the panel.
    const float perUnit = static_cast<float>(texture->width());
    return engine::Sprite::Create(std::move(texture), rect, pivot, perUnit);
}

} // namespace

const std::shared_ptr<engine::Sprite>& Disc() {
    // The radius is 31, while the outermost pixel centres lie about 31.5 out and stay clear, so
    // the soft edge is not cut off.
    static const auto sprite = Whole(Draw([](float r) { return r - (Size / 2.0f - 1); }), {0.5f, 0.5f});
    return sprite;
}

const std::shared_ptr<engine::Sprite>& Ring() {
    // A band reaching 3 to either side of radius 28, so from 25 to 31, as far out as the disc.
    static const auto sprite = Whole(Draw([](float r) { return std::abs(r - (Size / 2.0f - 4)) - 3; }), {0.5f, 0.5f});
    return sprite;
}

const std::shared_ptr<engine::Sprite>& Panel() {
    static const auto sprite = [] {
        auto texture = engine::Texture::Create(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, engine::Color32(255, 255, 255, 255));
        texture->Apply();
        return Whole(std::move(texture), {0.0f, 0.5f});
    }();
    return sprite;
}

} // namespace Korvane::MarkerSprites
