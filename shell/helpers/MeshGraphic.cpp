/*
 * Stretches a mesh over the UI rect on the same object and hands it to the canvas as tinted
 * vertices and triangles. The setters only store their value and mark the graphic dirty;
 * BuildVertices later reads the mesh, colour, pivot and rect afresh at the redraw.
 */
#include "shell/helpers/MeshGraphic.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/world/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

namespace {

// Clamped, scaled and rounded to nearest with halves to even.
std::uint8_t Channel(float value) {
    // With the default rounding mode, 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void MeshGraphic::SetTexture(std::shared_ptr<engine::Texture> value) {
    texture_ = std::move(value);
    SetVerticesDirty();
    SetMaterialDirty();
}

void MeshGraphic::SetMesh(std::shared_ptr<engine::Mesh> value) {
    // An unchanged mesh costs no rebuild, while SetTexture marks the graphic dirty on each call.
    if (!Quillory::Common::Model::Change(mesh_, std::move(value))) return;
    SetVerticesDirty();
    SetMaterialDirty();
}

engine::Texture* MeshGraphic::mainTexture() const {
    return texture_ ? texture_.get() : engine::Texture::white().get();
}

void MeshGraphic::BuildVertices(engine::VertexHelper& vh) const {
    vh.Clear();
    if (!mesh_) return;
    const auto& vertices = mesh_->vertices();
    const auto& uv = mesh_->uv();
    const auto bounds = mesh_->bounds();
    float minX = bounds.min().x, minY = bounds.min().y;
    const float sx = bounds.size().x, sy = bounds.size().y;
    const auto* rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (!rectTransform) return;
    const auto pivot = rectTransform->pivot();
    const auto rect = rectTransform->rect();
    const float w = rect.width, h = rect.height;
    float S, R;
    // Compares the aspect ratios without dividing, so a zero height does no harm. A 4 by 2 mesh in
    // a 100 by 100 rect gives 400 > 200: S is 4, R is 100 and minY drops by 1, so with a pivot of
    // 0.5 the mesh spans -50 to 50 across and -25 to 25 upwards.
    if (sx * h > sy * w) {
        S = sx;
        R = w;
        minY -= (sx - sy) / 2;
    } else {
        S = sy;
        R = h;
        minX -= (sy - sx) / 2;
    }
    // A mesh without extent would divide by zero below; the helper is already cleared, so nothing
    // is drawn.
    if (S == 0) return;
    const engine::Color c = color();
    const engine::Color32 colour{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& v = vertices[i];
        const engine::Vector3 position{R * ((v.x - minX) / S - pivot.x), R * ((v.y - minY) / S - pivot.y), 0};
        // Texture coordinates count only if there is one for every vertex; otherwise all vertices
        // get (0, 0).
        vh.AddVert(position, colour, uv.size() >= vertices.size() ? uv[i] : engine::Vector2{0, 0});
    }
    const auto& triangles = mesh_->triangles();
    // Writing the bound as i + 2 keeps an empty list from wrapping below zero and skips an
    // incomplete last triangle.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

} // namespace Korvane
