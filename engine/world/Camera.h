// An orthographic camera that draws the world's renderers of the layers in its culling mask into a
// render texture (a RawImage shows it). It looks along its Transform's forward axis; the map's
// camera looks straight down on the ground plane y = 0. orthographicSize is half the view's height
// in world units, aspect its width over height (the target's unless set). A camera with no target
// texture draws nothing. While a display is open, every enabled camera renders in the Render phase
// before the canvases; Render draws one now. Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ray.h"
#include "engine/render/DrawList.h"
#include "engine/world/CameraProjection.h"
#include "engine/world/LayerMask.h"

#include <memory>
#include <optional>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class RenderDevice;
class RenderTexture;
class Texture;
class Renderer;
class Transform;

class Camera : public Component {
public:
    std::string TypeName() const override { return "engine.Camera"; }
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-6f ? size : 1e-6f; }
    // Width over height: the set value, else the target's, else 1.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect > 0 ? std::optional<float>(aspect) : std::nullopt; }
    void ResetAspect() { aspect_.reset(); }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // What the target is cleared to before drawing (transparent by default).
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // Cameras render in increasing depth.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // The target's size in pixels (0 without one).
    int pixelWidth() const;
    int pixelHeight() const;

    // Viewport points run from (0, 0) bottom-left to (1, 1) top-right, z the distance along the view;
    // screen points are target pixels from the bottom-left.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the viewport point on the camera's plane, along the view.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The map from world to target pixels (top-left origin) for the current placement and target.
    CameraProjection projection() const;

    // Draws into the target now (nothing without one).
    void Render(RenderDevice& device);
    // Every enabled camera with a target, by depth.
    static void RenderAll(RenderDevice& device);
    // The first enabled camera whose object is tagged "MainCamera", or nullptr.
    static Camera* main();

    // After the renderers, before the list is drawn: world-space UI adds what it shows here, in
    // target pixels from projection().
    Event<DrawList&, const Camera&> onPostRender;
    // The same for every camera, after its own listeners (world-space canvases draw here).
    static Event<DrawList&, const Camera&>& onAnyPostRender();

protected:
    void OnEnable() override;

private:
    Transform& transform() const;
    std::vector<Renderer*> VisibleRenderers(const CameraProjection& projection) const;
    void PaintVectorLayer(const std::vector<Renderer*>& renderers, const CameraProjection& projection);
    std::uint64_t VectorSignature(const std::vector<Renderer*>& renderers,
                                  const CameraProjection& projection) const;

    float orthographicSize_ = 5;
    std::optional<float> aspect_;
    std::shared_ptr<RenderTexture> targetTexture_;
    int cullingMask_ = LayerMask::Everything;
    Color backgroundColor_ = Color::clear();
    float depth_ = 0;

    // The vector layer: cairo paints here, the texture carries it to the device.
    cairo_surface_t* surface_ = nullptr;
    std::shared_ptr<Texture> layer_;
    std::uint64_t layerSignature_ = 0;
    bool layerEmpty_ = true;
    DrawList list_;
};

} // namespace engine
