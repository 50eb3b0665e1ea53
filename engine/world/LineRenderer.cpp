/*
 * Keeps the state of a polyline and strokes it as one cairo path. Changes raise version_, which
 * the base class reads through vectorVersion() to tell whether a repaint is due. Bounds and
 * drawing both place the points through ToWorld(), so they agree on the space the points are in.
 */
#include "engine/world/LineRenderer.h"

#include "engine/world/detail/WorldBounds.h"

#include <cairo.h>

namespace engine {

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    ++version_;
}

void LineRenderer::SetColor(Color color) {
    if (color_ == color) return;
    color_ = color;
    ++version_;
}

Matrix4x4 LineRenderer::ToWorld() const {
    return useWorldSpace_ ? Matrix4x4::identity() : localToWorldMatrix();
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return {};
    // Seeded with the first point, so the origin is not pulled into the box.
    Bounds local(positions_.front(), Vector3::zero());
    for (Vector3 p : positions_)
        local.Encapsulate(p);
    local.extents += Vector3::one() * (width_ / 2);
    return detail::WorldBounds(local, ToWorld());
}

void LineRenderer::DrawVectors(cairo_t* cairo, const CameraProjection& projection) const {
    if (positions_.size() < 2 || width_ <= 0 || color_.a <= 0) return;
    Matrix4x4 toPixel = projection.From(ToWorld());
    cairo_new_path(cairo);
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        Vector3 p = toPixel.MultiplyPoint3x4(positions_[i]);
        (i == 0 ? cairo_move_to : cairo_line_to)(cairo, p.x, p.y);
    }
    if (loop_) cairo_close_path(cairo);
    Color32 c(color_);
    cairo_set_source_rgba(cairo, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
    cairo_set_line_width(cairo, width_ * projection.pixelsPerUnit);
    cairo_set_line_join(cairo, roundJoins_ ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    // Round caps would reach half a width into the gap at both ends of a dash.
    cairo_set_line_cap(cairo, roundJoins_ && !dashed_ ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    if (dashed_) {
        // In pixels: width 0.5 at 10 pixels per unit gives 10. A single entry serves for dash and
        // gap alike.
        const double dash = 2.0 * width_ * projection.pixelsPerUnit;
        cairo_set_dash(cairo, &dash, 1, 0);
    }
    cairo_stroke(cairo);
    // The dash stays set on the context and would carry over to later strokes.
    cairo_set_dash(cairo, nullptr, 0, 0);
}

} // namespace engine
