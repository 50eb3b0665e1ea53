#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/render/Texture.h"

namespace engine {

void Graphic::SetColor(Color value) {
    if (color_ == value) return;
    color_ = value;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return rectTransform().worldRect().Contains(screenPoint);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    const Color32 c = color_;
    vh.AddVert({r.xMin(), r.yMin()}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax()}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax()}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin()}, c, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::Draw(GraphicDrawContext& context) {
    if (verticesDirty_) {
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        verticesDirty_ = false;
    }
    const auto& vertices = mesh_.vertices();
    if (vertices.empty() || mesh_.indices().size() < 3) return;
    pixels_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const UIVertex& v = vertices[i];
        Color32 c = v.color;
        c.a = static_cast<std::uint8_t>(c.a * context.alpha + 0.5f);
        // uv is bottom-up like canvas space; textures are top-down.
        pixels_[i] = {context.ToPixels(Vector2(v.position)), c, {v.uv0.x, 1 - v.uv0.y}};
    }
    context.list.Geometry(mainTexture(), pixels_.data(), pixels_.size(), mesh_.indices().data(),
                          mesh_.indices().size());
}

} // namespace engine
