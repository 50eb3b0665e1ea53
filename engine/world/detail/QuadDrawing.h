// Draws a texture region on a flat quad given by its local corners: one plain copy when the quad
// lands upright and unmirrored on the target, else two textured triangles.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"

namespace engine {
class DrawList;
class Texture;
} // namespace engine

namespace engine::detail {

// Corners in local space: bottom-left, bottom-right, top-right, top-left; `source` in texture
// pixels (top-left origin).
void DrawQuad(DrawList& list, Texture& texture, const Rect& source, const Vector3 corners[4],
              const Matrix4x4& localToPixel, Color32 tint);

} // namespace engine::detail
