/*
 * Carries the quad's corners to target pixels first, since only their final positions decide
 * between the plain copy and the triangles.
 */
#include "engine/world/detail/QuadDrawing.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine::detail {

namespace {

bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

} // namespace

void DrawQuad(DrawList& list, Texture& texture, const Rect& source, const Vector3 corners[4],
              const Matrix4x4& localToPixel, Color32 tint) {
    Vector2 c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = static_cast<Vector2>(localToPixel.MultiplyPoint3x4(corners[i]));
    // Pixel y grows downwards, so an unmirrored quad has its top-left corner at a smaller y than
    // its bottom-left. Corners (10,50), (30,50), (30,20), (10,20) pass and fill Rect(10, 20, 20,
    // 30).
    bool upright = Near(c[0].y, c[1].y) && Near(c[0].x, c[3].x) && c[1].x > c[0].x && c[3].y < c[0].y;
    if (upright) {
        list.Copy(texture, source, Rect(c[3].x, c[3].y, c[1].x - c[0].x, c[0].y - c[3].y), tint);
        return;
    }
    float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    // Source rows count from the top, so the bottom corners take v1 and the top ones v0.
    float u0 = source.xMin() / w, u1 = source.xMax() / w, v0 = source.yMin() / h, v1 = source.yMax() / h;
    const DrawVertex vertices[4] = {
        {c[0], tint, {u0, v1}}, {c[1], tint, {u1, v1}}, {c[2], tint, {u1, v0}}, {c[3], tint, {u0, v0}}};
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    list.Geometry(&texture, vertices, 4, indices, 6);
}

} // namespace engine::detail
