// Base of everything a canvas draws (images, raw images, text labels, self-built meshes). Its rect is
// its object's RectTransform; its colour is multiplied by the canvas groups above it. Setters mark what
// they change (vertices, material, layout) and the frame's layout and render steps do the work once.
// By default a graphic draws the mesh OnPopulateMesh builds (rebuilt only when its vertices are dirty):
// untextured when it has no texture, which is the software renderer's fast geometry path. Its material
// (the default UI material unless set) multiplies its colour; on the mesh path it also lends its main
// texture when the graphic has none and places the mesh's uvs by its texture scale and offset.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

#include <memory>

namespace engine {

class Canvas;
class Material;
class Texture;

// Where and how a graphic draws this frame.
struct GraphicDrawContext {
    DrawList& list;
    CanvasMapping mapping; // local canvas units -> screen pixels, bottom-left origin
    float screenHeight = 0;
    float alpha = 1;

    Vector2 ToPixels(Vector2 local) const {
        const Vector2 p = mapping.Apply(local);
        return {p.x, screenHeight - p.y};
    }
    // A local rect as a top-left-origin pixel rect.
    Rect ToPixels(const Rect& local) const {
        const Vector2 a = ToPixels(local.min()), b = ToPixels(local.max());
        return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y));
    }
    Color32 Tint(Color color) const { return Color32(Color(color.r, color.g, color.b, color.a * alpha)); }
    // A local rect filled, or texture pixels (source) copied into it; a turned rect draws as a quad.
    void FillLocal(const Rect& local, Color32 color) const;
    void CopyLocal(Texture& texture, const Rect& source, const Rect& local, Color32 tint) const;
};

class Graphic : public UIBehaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(Color value);
    // The colour drawn: color() times the cross-fade colour (widget transitions).
    Color drawColor() const;
    // Fades the cross-fade colour (or only its alpha / only its rgb) to a target over a duration.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRgb = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color crossFadeColor() const;
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The texture the mesh samples (by default its own material's); nullptr draws untextured.
    virtual Texture* mainTexture() const;
    // Its own material, else the default UI material; nullptr restores the default.
    const std::shared_ptr<Material>& material() const;
    void SetMaterial(std::shared_ptr<Material> material);
    Canvas* canvas() const;

    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() { verticesDirty_ = true; }
    void SetLayoutDirty();
    void SetAllDirty();

    // Whether a screen point (bottom-left pixels) hits this graphic.
    virtual bool Raycast(Vector2 screenPoint) const;
    virtual void Draw(GraphicDrawContext& context);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
    // Builds the mesh in local units; the default is the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    Color color_ = Color::white();
    Color fadeFrom_ = Color::white(), fadeTo_ = Color::white();
    double fadeStart_ = 0;
    float fadeDuration_ = 0;
    bool fadeUnscaled_ = true;
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    std::shared_ptr<Material> material_;
    VertexHelper mesh_;
    std::vector<DrawVertex> pixels_;
};

} // namespace engine
