/*
 * Holds the drawing path UI graphics share. Setters mark the mesh dirty; Draw rebuilds it if
 * needed, then tints its vertices and maps them to pixels for the draw list on each call.
 * Cross-fades are not stepped: the end colours and start time are stored, and the current colour
 * is computed from the clock when asked for. Canvas space runs bottom-up while pixels and textures
 * run top-down, so positions and uvs are both flipped on the way out.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/world/Material.h"

#include <algorithm>

namespace engine {

void Graphic::SetColor(Color value) {
    if (color_ == value) return;
    color_ = value;
    // OnPopulateMesh bakes this colour into the vertices, so a change needs a rebuild. Fade and
    // material colours do not, as Draw multiplies them in each time.
    SetVerticesDirty();
}

namespace {

void Quad(const GraphicDrawContext& context, Texture* texture, const Rect& local, const Rect& uv, Color32 color) {
    static constexpr int Indices[6] = {0, 1, 2, 2, 3, 0};
    // uv is top-down like the texture: the local bottom-left corner takes its bottom-left.
    const DrawVertex quad[4] = {
        {context.ToPixels(Vector2{local.xMin(), local.yMin()}), color, {uv.xMin(), uv.yMax()}},
        {context.ToPixels(Vector2{local.xMin(), local.yMax()}), color, {uv.xMin(), uv.yMin()}},
        {context.ToPixels(Vector2{local.xMax(), local.yMax()}), color, {uv.xMax(), uv.yMin()}},
        {context.ToPixels(Vector2{local.xMax(), local.yMin()}), color, {uv.xMax(), uv.yMax()}},
    };
    context.list.Geometry(texture, quad, 4, Indices, 6);
}

} // namespace

void GraphicDrawContext::FillLocal(const Rect& local, Color32 color) const {
    if (!mapping.rotated()) {
        list.Fill(ToPixels(local), color);
        return;
    }
    Quad(*this, nullptr, local, {0, 0, 1, 1}, color);
}

void GraphicDrawContext::CopyLocal(Texture& texture, const Rect& source, const Rect& local, Color32 tint) const {
    if (!mapping.rotated()) {
        list.Copy(texture, source, ToPixels(local), tint);
        return;
    }
    // Source pixels become fractions of the texture: x 32 in a width of 128 gives 0.25. The
    // minimum of 1 prevents a division by zero.
    const float w = static_cast<float>(std::max(1, texture.width()));
    const float h = static_cast<float>(std::max(1, texture.height()));
    Quad(*this, &texture, local, {source.x / w, source.y / h, source.width / w, source.height / h}, tint);
}

Color Graphic::crossFadeColor() const {
    // Covers instant changes and graphics never faded, whose target is still white, and keeps the
    // division below away from zero.
    if (fadeDuration_ <= 0) return fadeTo_;
    // Must be the same clock that fadeStart_ was taken from. A 0.2 second fade is a quarter done
    // after 0.05 seconds.
    const double now = fadeUnscaled_ ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    return Color::Lerp(fadeFrom_, fadeTo_, static_cast<float>((now - fadeStart_) / fadeDuration_));
}

Color Graphic::drawColor() const {
    return color_ * crossFadeColor() * material()->color();
}

Texture* Graphic::mainTexture() const {
    return material_ ? material_->mainTexture().get() : nullptr;
}

const std::shared_ptr<Material>& Graphic::material() const {
    return material_ ? material_ : Material::defaultUI();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb) {
    // Read before the fade fields are overwritten, so a fade that interrupts another carries on
    // from the colour now shown. Channels left out of the new fade are held at this value.
    const Color current = crossFadeColor();
    if (!useRgb) target = {current.r, current.g, current.b, target.a};
    if (!useAlpha) target.a = current.a;
    fadeFrom_ = current;
    fadeTo_ = target;
    fadeUnscaled_ = ignoreTimeScale;
    fadeStart_ = ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    fadeDuration_ = std::max(0.0f, duration);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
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
    // Marks the layout directly, because SetLayoutDirty does nothing for a component that no
    // longer counts as active and enabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return rectTransform().ContainsScreenPoint(screenPoint);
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
    // Fewer than three indices cannot form a triangle, so nothing is sent.
    if (vertices.empty() || mesh_.indices().size() < 3) return;
    // A member, so its storage is reused from one draw to the next.
    pixels_.resize(vertices.size());
    const Material& paint = *material();
    const Color fade = crossFadeColor() * paint.color();
    // Runs even when the mesh is unchanged, because the mapping, the context's alpha and the fade
    // can differ from one draw to the next.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const UIVertex& v = vertices[i];
        const Color32 c = context.Tint(Color(v.color) * fade);
        // uv is bottom-up like canvas space; textures are top-down.
        const Vector2 uv = paint.TextureCoordinate(Vector2(v.uv0));
        pixels_[i] = {context.ToPixels(Vector2(v.position)), c, {uv.x, 1 - uv.y}};
    }
    context.list.Geometry(mainTexture(), pixels_.data(), pixels_.size(), mesh_.indices().data(),
                          mesh_.indices().size());
}

} // namespace engine
