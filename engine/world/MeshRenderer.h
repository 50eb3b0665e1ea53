// Paints the mesh of the object's MeshFilter with a material: its colour, times the vertex colours
// when the mesh has them, or its main texture by the mesh's uv. Fills are anti-aliased; a material
// colour with alpha 0 paints nothing.
#pragma once

#include "engine/world/Material.h"
#include "engine/world/Renderer.h"

#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::string TypeName() const override { return "engine.MeshRenderer"; }
    ~MeshRenderer() override;

    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    Bounds bounds() const override;

protected:
    bool drawsVectors() const override { return true; }
    void DrawVectors(cairo_t* cairo, const CameraProjection& projection) const override;
    std::uint64_t vectorVersion() const override;

private:
    void FillSolid(cairo_t* cairo, const std::vector<Vector2>& points, Color32 color) const;
    void FillShaded(cairo_t* cairo, const std::vector<Vector2>& points, Color32 color) const;
    void FillTextured(cairo_t* cairo, const std::vector<Vector2>& points, Color32 color) const;
    cairo_surface_t* TintedTexture(Color32 color) const;

    std::shared_ptr<Material> material_;
    // The main texture premultiplied and tinted, kept while texture and colour stay.
    mutable cairo_surface_t* tinted_ = nullptr;
    mutable const void* tintedTexture_ = nullptr;
    mutable Color32 tintedColor_;
};

} // namespace engine
