// Base of what a camera draws in the world: a layer the camera's mask selects, an order among
// renderers, world bounds and whether a camera saw it in its last render. enabled() switches it
// on and off. Renderers that draw vectors (meshes, lines) are painted with cairo into a layer the
// camera keeps and repaints only when one of them, or the camera, changed; sprites are drawn
// above that layer every frame. Main thread only.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/world/CameraProjection.h"

#include <cstdint>

typedef struct _cairo cairo_t;

namespace engine {

class DrawList;

class Renderer : public Component {
public:
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Lower draws first (under higher).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    virtual Bounds bounds() const = 0;
    // The object's Transform's, or the identity when it has none.
    Matrix4x4 localToWorldMatrix() const;
    // True when the last camera that rendered its layer had it in view.
    bool isVisible() const { return isVisible_; }

protected:
    friend class Camera;
    virtual bool drawsVectors() const { return false; }
    // Paints into the camera's vector layer; the context's matrix is the identity (pixels).
    virtual void DrawVectors(cairo_t* cairo, const CameraProjection& projection) const {
        (void)cairo;
        (void)projection;
    }
    // Changes whenever what DrawVectors paints changes (besides its transform).
    virtual std::uint64_t vectorVersion() const { return 0; }
    virtual void DrawSprites(DrawList& list, const CameraProjection& projection) const {
        (void)list;
        (void)projection;
    }

private:
    int layer_ = 0;
    int sortingOrder_ = 0;
    bool isVisible_ = false;
};

} // namespace engine
