#include "engine/world/SpriteRenderer.h"

#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {

namespace {

bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

} // namespace

void SpriteRenderer::LocalCorners(Vector3 corners[4]) const {
    Vector2 size = sprite_->worldSize();
    Vector2 low = -Vector2::Scale(size, sprite_->pivot());
    Vector2 high = low + size;
    corners[0] = {low.x, low.y, 0};
    corners[1] = {high.x, low.y, 0};
    corners[2] = {high.x, high.y, 0};
    corners[3] = {low.x, high.y, 0};
}

Bounds SpriteRenderer::bounds() const {
    Matrix4x4 toWorld = localToWorldMatrix();
    if (!sprite_) return Bounds(toWorld.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    Vector3 corners[4];
    LocalCorners(corners);
    Bounds world(toWorld.MultiplyPoint3x4(corners[0]), Vector3::zero());
    for (int i = 1; i < 4; ++i)
        world.Encapsulate(toWorld.MultiplyPoint3x4(corners[i]));
    return world;
}

void SpriteRenderer::DrawSprites(DrawList& list, const CameraProjection& projection) const {
    if (!sprite_ || !sprite_->texture() || color_.a <= 0) return;
    Texture& texture = *sprite_->texture();
    Matrix4x4 toPixel = projection.From(localToWorldMatrix());
    Vector3 local[4];
    LocalCorners(local);
    Vector2 c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = static_cast<Vector2>(toPixel.MultiplyPoint3x4(local[i]));
    Color32 tint(color_);
    const Rect& source = sprite_->rect();

    bool upright = Near(c[0].y, c[1].y) && Near(c[0].x, c[3].x) && c[1].x > c[0].x && c[3].y < c[0].y;
    if (upright) {
        list.Copy(texture, source, Rect(c[3].x, c[3].y, c[1].x - c[0].x, c[0].y - c[3].y), tint);
        return;
    }
    float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    float u0 = source.xMin() / w, u1 = source.xMax() / w, v0 = source.yMin() / h, v1 = source.yMax() / h;
    const DrawVertex vertices[4] = {
        {c[0], tint, {u0, v1}}, {c[1], tint, {u1, v1}}, {c[2], tint, {u1, v0}}, {c[3], tint, {u0, v0}}};
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    list.Geometry(&texture, vertices, 4, indices, 6);
}

} // namespace engine
