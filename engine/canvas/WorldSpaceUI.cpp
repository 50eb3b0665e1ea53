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

// Where the root's units go on the target: its origin and the lengths of its two axes there.
CanvasMapping RootOnTarget(Canvas& canvas, const CameraProjection& projection) {
    const Matrix4x4 toPixels = projection.From(Transform::Of(canvas.gameObject()).localToWorldMatrix());
    const Vector2 origin = static_cast<Vector2>(toPixels.MultiplyPoint3x4({0, 0, 0}));
    const Vector2 alongX = static_cast<Vector2>(toPixels.MultiplyPoint3x4({1, 0, 0})) - origin;
    const Vector2 alongY = static_cast<Vector2>(toPixels.MultiplyPoint3x4({0, 1, 0})) - origin;
    const float height = static_cast<float>(projection.height);
    return {{origin.x, height - origin.y}, {alongX.magnitude(), alongY.magnitude()}};
}

CanvasMapping Inverse(const CanvasMapping& m) {
    const Vector2 scale{1 / m.scale.x, 1 / m.scale.y};
    return {{-m.origin.x * scale.x, -m.origin.y * scale.y}, scale};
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
    for (Canvas* canvas : Canvas::WorldCanvases()) {
        const Camera* camera = canvas->worldCamera();
        if (!camera || camera->targetTexture().get() != &target) continue;
        const CanvasMapping toTarget = WorldSpaceUI::TargetMapping(*canvas, camera->projection());
        if (Degenerate(toTarget)) continue;
        EventSystem::RaycastCanvas(*canvas, Inverse(toTarget).Apply(targetPoint), hits);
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

CanvasMapping WorldSpaceUI::TargetMapping(Canvas& canvas, const CameraProjection& projection) {
    const CanvasMapping root = RootOnTarget(canvas, projection);
    const CanvasMapping own = canvas.rectTransform().mapping();
    const Vector2 scale{root.scale.x / own.scale.x, root.scale.y / own.scale.y};
    return {{root.origin.x - scale.x * own.origin.x, root.origin.y - scale.y * own.origin.y}, scale};
}

void WorldSpaceUI::Draw(DrawList& list, const Camera& camera) {
    const CameraProjection projection = camera.projection();
    for (Canvas* canvas : Canvas::WorldCanvases()) {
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
