/*
 * Places a sprite's rectangle around its pivot and hands it to the quad drawing. Bounds and
 * drawing share LocalCorners, which needs a sprite, so both check for one first.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/world/detail/QuadDrawing.h"

#include <cmath>

namespace engine {

void SpriteRenderer::LocalCorners(Vector3 corners[4]) const {
    Vector2 size = sprite_->worldSize();
    // The pivot is a fraction of the size: size (2, 4) with pivot (0.5, 0) runs from (-1, 0) to
    // (1, 4).
    Vector2 low = -Vector2::Scale(size, sprite_->pivot());
    Vector2 high = low + size;
    corners[0] = {low.x, low.y, 0};
    corners[1] = {high.x, low.y, 0};
    corners[2] = {high.x, high.y, 0};
    corners[3] = {low.x, high.y, 0};
}

Bounds SpriteRenderer::bounds() const {
    Matrix4x4 toWorld = localToWorldMatrix();
    // With no sprite the bounds shrink to a point at the object's origin.
    if (!sprite_) return Bounds(toWorld.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    Vector3 corners[4];
    LocalCorners(corners);
    Bounds world(toWorld.MultiplyPoint3x4(corners[0]), Vector3::zero());
    // All four corners are needed, as under rotation any of them can be the outermost.
    for (int i = 1; i < 4; ++i)
        world.Encapsulate(toWorld.MultiplyPoint3x4(corners[i]));
    return world;
}

void SpriteRenderer::DrawSprites(DrawList& list, const CameraProjection& projection) const {
    if (!sprite_ || !sprite_->texture() || color_.a <= 0) return;
    Vector3 corners[4];
    LocalCorners(corners);
    detail::DrawQuad(list, *sprite_->texture(), sprite_->rect(), corners,
                     projection.From(localToWorldMatrix()), Color32(color_));
}

} // namespace engine
