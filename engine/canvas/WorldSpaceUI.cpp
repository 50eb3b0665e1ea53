#include "engine/canvas/WorldSpaceUI.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

#include <algorithm>

namespace engine {

namespace {

// Where the root's units go on the target (bottom-left pixels): its origin, the lengths of its two
// axes there and the turn of its x axis. The axes are taken as square to each other, as they are for
// a canvas seen straight on or from straight above.
CanvasMapping RootOnTarget(Canvas& canvas, const CameraProjection& projection) {
    const Matrix4x4 toPixels = projection.From(Transform::Of(canvas.gameObject()).localToWorldMatrix());
    const float height = static_cast<float>(projection.height);
    const auto onTarget = [&](Vector3 local) {
        const Vector2 p = static_cast<Vector2>(toPixels.MultiplyPoint3x4(local));
        return Vector2{p.x, height - p.y};
    };
    const Vector2 origin = onTarget({0, 0, 0});
    const Vector2 alongX = onTarget({1, 0, 0}) - origin, alongY = onTarget({0, 1, 0}) - origin;
    const float lengthX = alongX.magnitude();
    if (lengthX <= 0) return {origin, {0, 0}};
    return {origin, {lengthX, alongY.magnitude()}, alongX.x / lengthX, alongX.y / lengthX};
}

bool Degenerate(const CanvasMapping& m) {
    return !(std::abs(m.scale.x) > 1e-6f && std::abs(m.scale.y) > 1e-6f);
}

// The point of the raw image's texture under a screen point, in texture pixels (bottom-left origin).
Vector2 TexturePoint(const RawImage& image, Vector2 screenPoint) {
    const Rect shown = image.rectTransform().worldRect();
    const Rect& uv = image.uvRect();
    const Vector2 fraction{(screenPoint.x - shown.x) / std::max(shown.width, 1e-6f),
                           (screenPoint.y - shown.y) / std::max(shown.height, 1e-6f)};
    const Texture& texture = *image.texture();
    return {(uv.x + fraction.x * uv.width) * static_cast<float>(texture.width()),
            (uv.y + fraction.y * uv.height) * static_cast<float>(texture.height())};
}

// The world-space hits under a point of a camera's target, topmost first.
std::vector<RaycastResult> HitsOnTarget(const Texture& target, Vector2 targetPoint, Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    static std::vector<Canvas*> canvases;
    Canvas::WorldCanvases(canvases);
    for (Canvas* canvas : canvases) {
        const Camera* camera = canvas->worldCamera();
        if (!camera || camera->targetTexture().get() != &target) continue;
        const CanvasMapping toTarget = WorldSpaceUI::TargetMapping(*canvas, camera->projection());
        if (Degenerate(toTarget)) continue;
        EventSystem::RaycastCanvas(*canvas, toTarget.Unapply(targetPoint), hits);
    }
    std::reverse(hits.begin(), hits.end());
    for (RaycastResult& hit : hits)
        hit.screenPosition = screenPoint;
    return hits;
}

} // namespace

void WorldSpaceUI::Install() {
    static ListenerToken drawing;
    if (!drawing) drawing = Camera::onAnyPostRender().AddListener([](DrawList& list, const Camera& camera) {
        Draw(list, camera);
    });
}

// The root's own mapping undone, then its place on the target: exact while the root's own scale is
// uniform or its own turn is none (a world-space root keeps scale 1 and no turn of its own).
CanvasMapping WorldSpaceUI::TargetMapping(Canvas& canvas, const CameraProjection& projection) {
    const CanvasMapping root = RootOnTarget(canvas, projection);
    const CanvasMapping own = canvas.rectTransform().mapping();
    if (Degenerate(root) || Degenerate(own)) return {root.origin, {0, 0}};
    CanvasMapping toTarget{{}, {root.scale.x / own.scale.x, root.scale.y / own.scale.y},
                           root.cos * own.cos + root.sin * own.sin, root.sin * own.cos - root.cos * own.sin};
    const Vector2 shift = toTarget.Apply(own.origin);
    toTarget.origin = root.origin - shift;
    return toTarget;
}

void WorldSpaceUI::Draw(DrawList& list, const Camera& camera) {
    const CameraProjection projection = camera.projection();
    static std::vector<Canvas*> canvases;
    Canvas::WorldCanvases(canvases);
    for (Canvas* canvas : canvases) {
        if (canvas->worldCamera() != &camera) continue;
        const CanvasMapping toTarget = TargetMapping(*canvas, projection);
        if (Degenerate(toTarget)) continue;
        canvas->BuildDrawList(list, toTarget, static_cast<float>(projection.height));
    }
}

void WorldSpaceUI::AddHits(std::vector<RaycastResult>& hits, Vector2 screenPoint) {
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const auto* image = dynamic_cast<const RawImage*>(hits[i].graphic);
        if (!image || !image->texture()) continue;
        auto above = HitsOnTarget(*image->texture(), TexturePoint(*image, screenPoint), screenPoint);
        hits.insert(hits.begin() + static_cast<std::ptrdiff_t>(i), above.begin(), above.end());
        i += above.size();
    }
}

} // namespace engine
