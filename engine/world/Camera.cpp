/*
 * Renders the enabled cameras in depth order, each into its own target texture. Render builds the
 * projection, collects the renderers that touch the target, and fills a draw list with the vector
 * layer, then the sprites, then whatever the listeners add, before handing it to the device.
 * Vector shapes are painted by cairo into a surface and copied to a texture, and this is repeated
 * only when a hash of what they depend on changes. The point conversions use the same orthographic
 * size and aspect as the projection, but measure from the bottom-left.
 */
#include "engine/world/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Renderer.h"
#include "engine/world/Transform.h"

#include <algorithm>
#include <cairo.h>
#include <cstring>
#include <functional>

namespace engine {

namespace {

// Cameras draw into their textures before the canvases that show them.
constexpr int CameraDrawOrder = -1000;

// The old hash takes part in each step, so the order of the values matters as well as the values
// themselves.
void HashInto(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

void HashMatrix(std::uint64_t& hash, const Matrix4x4& matrix) {
    for (const auto& row : matrix.m) {
        for (float value : row) {
            std::uint32_t bits = 0;
            // Hashes the exact bits, with no tolerance: the smallest movement counts as a change.
            std::memcpy(&bits, &value, sizeof bits);
            HashInto(hash, bits);
        }
    }
}

// Cairo's premultiplied pixels to the texture's straight alpha; edges are the only divisions.
void Unpremultiply(const std::uint32_t* source, int stride, std::span<std::uint32_t> target, int width,
                   int height) {
    for (int y = 0; y < height; ++y) {
        // The stride counts pixels, not bytes, and may exceed the width; the target's rows are
        // packed without gaps.
        const std::uint32_t* row = source + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* out = target.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = row[x];
            std::uint32_t alpha = pixel >> 24;
            // Opaque pixels need no change, and clear ones become 0, which also keeps a zero alpha
            // out of the division below.
            if (alpha == 255 || alpha == 0) {
                out[x] = alpha ? pixel : 0;
                continue;
            }
            auto channel = [&](int shift) {
                // Adding half of alpha rounds to nearest: a channel of 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128. The cap stops a channel larger than its alpha from
                // spilling into its neighbour.
                return std::min(255u, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha);
            };
            out[x] = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
        }
    }
}

} // namespace

Camera::~Camera() {
    // The surface is a plain cairo reference owned by this camera, so it must be released by hand,
    // unlike the shared layer_.
    if (surface_) cairo_surface_destroy(surface_);
}

void Camera::OnEnable() {
    // One draw source serves every camera, because RenderAll looks them up itself. A second one
    // would render them all twice per frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Display::AddDrawSource(CameraDrawOrder, [](RenderDevice& device, DrawList&) { RenderAll(device); });
}

Transform& Camera::transform() const {
    return Transform::Of(gameObject());
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    if (targetTexture_ && targetTexture_->height() > 0)
        return static_cast<float>(targetTexture_->width()) / static_cast<float>(targetTexture_->height());
    return 1;
}

int Camera::pixelWidth() const {
    return targetTexture_ ? targetTexture_->width() : 0;
}

int Camera::pixelHeight() const {
    return targetTexture_ ? targetTexture_->height() : 0;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    // Undoes position and rotation only; the transform's scale has no effect on the view.
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    // With size 5 and aspect 2 the view is 20 by 10 units, so a local point (5, -5) becomes (0.75,
    // 0).
    return {local.x / (2 * orthographicSize_ * aspect()) + 0.5f, local.y / (2 * orthographicSize_) + 0.5f,
            local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = transform();
    // The exact reverse of WorldToViewportPoint; change both together.
    Vector3 local((viewport.x - 0.5f) * 2 * orthographicSize_ * aspect(),
                  (viewport.y - 0.5f) * 2 * orthographicSize_, viewport.z);
    return t.rotation() * local + t.position();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // At least 1, so that a camera without a target doesn't divide by zero.
    float w = static_cast<float>(std::max(1, pixelWidth())),
          h = static_cast<float>(std::max(1, pixelHeight()));
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    return Ray(ViewportToWorldPoint({viewport.x, viewport.y, 0}), transform().forward());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return Ray(ScreenToWorldPoint({screen.x, screen.y, 0}), transform().forward());
}

CameraProjection Camera::projection() const {
    CameraProjection result;
    result.width = pixelWidth();
    result.height = pixelHeight();
    float w = static_cast<float>(result.width), h = static_cast<float>(result.height);
    // The two scales differ when a set aspect doesn't match the target's proportions; the picture
    // is then stretched to fill it.
    float toX = w / (2 * orthographicSize_ * aspect());
    float toY = h / (2 * orthographicSize_);
    Matrix4x4 toPixels;
    toPixels.m[0][0] = toX;
    toPixels.m[0][3] = w / 2;
    // Negative because pixel rows count downwards: with size 5 and 200 rows, toY is 20, so a point
    // 5 units up lands on row 0 and the centre on row 100.
    toPixels.m[1][1] = -toY;
    toPixels.m[1][3] = h / 2;
    const Transform& t = transform();
    // Unit scale keeps the result in step with WorldToViewportPoint, which ignores scale too.
    result.worldToPixel = toPixels * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
    // Follows the vertical scale, even where the horizontal one differs.
    result.pixelsPerUnit = toY;
    return result;
}

std::vector<Renderer*> Camera::VisibleRenderers(const CameraProjection& projection) const {
    std::vector<Renderer*> shown;
    for (Renderer* renderer : Object::FindObjectsOfType<Renderer>()) {
        // Masking with 31 keeps the shift within the mask's bits. A renderer on layer 3 needs bit
        // value 8 in the culling mask.
        if (!renderer->enabled() || (cullingMask_ & (1 << (renderer->layer() & 31))) == 0) continue;
        Bounds world = renderer->bounds();
        Vector3 low = world.min(), high = world.max();
        Rect onTarget;
        // Each bit of corner picks low or high on one axis: corner 5 is high x, low y, high z. All
        // eight are needed because a rotated camera can turn any of them into an extreme.
        for (int corner = 0; corner < 8; ++corner) {
            Vector2 p = projection.ToPixel(
                {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
            // The first corner replaces the default rectangle, which would otherwise pull the
            // bounds towards its own position.
            onTarget = corner == 0
                           ? Rect(p, Vector2::zero())
                           : Rect::MinMaxRect(std::min(onTarget.xMin(), p.x), std::min(onTarget.yMin(), p.y),
                                              std::max(onTarget.xMax(), p.x), std::max(onTarget.yMax(), p.y));
        }
        // Bounds that only touch the target's edge count as visible.
        renderer->isVisible_ =
            onTarget.xMax() >= 0 && onTarget.xMin() <= static_cast<float>(projection.width) &&
            onTarget.yMax() >= 0 && onTarget.yMin() <= static_cast<float>(projection.height);
        if (renderer->isVisible_) shown.push_back(renderer);
    }
    // A stable sort keeps renderers of equal order in the sequence they were found.
    std::stable_sort(shown.begin(), shown.end(), [](const Renderer* a, const Renderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return shown;
}

std::uint64_t Camera::VectorSignature(const std::vector<Renderer*>& renderers,
                                      const CameraProjection& projection) const {
    // Width fills the upper 32 bits and height the lower, so swapped sizes give different seeds.
    std::uint64_t hash =
        static_cast<std::uint64_t>(projection.width) << 32 | static_cast<std::uint32_t>(projection.height);
    HashMatrix(hash, projection.worldToPixel);
    for (const Renderer* renderer : renderers) {
        if (!renderer->drawsVectors()) continue;
        HashInto(hash, static_cast<std::uint64_t>(renderer->GetInstanceID()));
        // A renderer whose shape changes must report a new version, or the cached layer keeps
        // showing the old one.
        HashInto(hash, renderer->vectorVersion());
        HashMatrix(hash, renderer->localToWorldMatrix());
    }
    return hash;
}

void Camera::PaintVectorLayer(const std::vector<Renderer*>& renderers, const CameraProjection& projection) {
    bool any =
        std::any_of(renderers.begin(), renderers.end(), [](const Renderer* r) { return r->drawsVectors(); });
    // Render skips an empty layer. The old texture and signature are kept, so the same shapes can
    // return without a repaint.
    layerEmpty_ = !any;
    if (!any) return;
    std::uint64_t signature = VectorSignature(renderers, projection);
    // Nothing the picture depends on has changed, so the texture from an earlier frame is used
    // again.
    if (layer_ && signature == layerSignature_ && layer_->width() == projection.width &&
        layer_->height() == projection.height)
        return;
    layerSignature_ = signature;
    if (!layer_ || layer_->width() != projection.width || layer_->height() != projection.height) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, projection.width, projection.height);
        layer_ = Texture::Create(projection.width, projection.height);
    }
    cairo_t* cairo = cairo_create(surface_);
    // The surface is reused between paints, so the previous picture is wiped before OVER blends
    // the new shapes.
    cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cairo);
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
    for (const Renderer* renderer : renderers) {
        if (!renderer->drawsVectors()) continue;
        // Save and restore stop one renderer's transform, clip or colour from reaching the next.
        cairo_save(cairo);
        renderer->DrawVectors(cairo, projection);
        cairo_restore(cairo);
    }
    cairo_destroy(cairo);
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface_);
    // Cairo gives the stride in bytes; dividing by 4 turns it into pixels.
    Unpremultiply(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_)),
                  cairo_image_surface_get_stride(surface_) / 4, layer_->pixels(), projection.width,
                  projection.height);
    layer_->Apply();
}

void Camera::Render(RenderDevice& device) {
    if (!targetTexture_ || pixelWidth() <= 0 || pixelHeight() <= 0) return;
    CameraProjection view = projection();
    std::vector<Renderer*> renderers = VisibleRenderers(view);
    PaintVectorLayer(renderers, view);
    list_.Clear();
    // Goes in ahead of the sprites, so the sorting order ranks vectors among vectors and sprites
    // among sprites, but not one kind against the other.
    if (!layerEmpty_) list_.Copy(*layer_, layer_->rect(), layer_->rect());
    for (const Renderer* renderer : renderers)
        renderer->DrawSprites(list_, view);
    // Listeners run while the list is still open, so what they add comes after the sprites and is
    // drawn in the same pass.
    onPostRender.Invoke(list_, *this);
    onAnyPostRender().Invoke(list_, *this);
    device.DrawInto(*targetTexture_, list_, backgroundColor_);
}

Camera* Camera::main() {
    // Searches on each call and caches nothing, so a camera that is disabled or retagged is
    // noticed at once; keep the result where it is needed often.
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

Event<DrawList&, const Camera&>& Camera::onAnyPostRender() {
    static Event<DrawList&, const Camera&> event;
    return event;
}

void Camera::RenderAll(RenderDevice& device) {
    std::vector<Camera*> cameras = Object::FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->isActiveAndEnabled(); });
    // Cameras of equal depth keep the order they were found in. Lower depths fill their textures
    // first, so a later camera can show them in the same frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : cameras)
        camera->Render(device);
}

} // namespace engine
