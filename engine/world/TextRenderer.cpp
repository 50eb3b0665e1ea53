#include "engine/world/TextRenderer.h"

#include "engine/render/TextQuads.h"
#include "engine/render/Texture.h"
#include "engine/text/TextCache.h"
#include "engine/world/detail/QuadDrawing.h"
#include "engine/world/detail/WorldBounds.h"

#include <cmath>

namespace engine {

Vector2 TextRenderer::BoxSize(Vector2 textSize) const {
    Vector2 box = settings_.extents;
    return {box.x > 0 ? box.x : textSize.x, box.y > 0 ? box.y : textSize.y};
}

Vector2 TextRenderer::MeasuredSize() const {
    if (!measured_ || measuredText_ != text_ || !(measuredSettings_ == settings_)) {
        TextSettings atOne = settings_;
        atOne.scale = 1;
        measuredSize_ = TextCache::Shared().Get(text_, atOne)->size();
        measuredText_ = text_;
        measuredSettings_ = settings_;
        measured_ = true;
    }
    return measuredSize_;
}

Bounds TextRenderer::bounds() const {
    Vector2 box = BoxSize(MeasuredSize());
    return detail::WorldBounds(Bounds(Vector3::zero(), Vector3(box.x, box.y, 0)), localToWorldMatrix());
}

void TextRenderer::DrawSprites(DrawList& list, const CameraProjection& projection) const {
    if (text_.empty() || settings_.color.a == 0) return;
    // Quarter pixels per unit keep a zooming map from laying out every label each frame.
    TextSettings drawn = settings_;
    drawn.scale = std::fmax(1.0f, std::round(projection.pixelsPerUnit * 4) / 4);
    auto layout = TextCache::Shared().Get(text_, drawn);
    if (layout.get() != placedLayout_.get() || !quads_.current()) {
        quads_.Place(*layout);
        placedLayout_ = layout;
    }

    // Each glyph's quad in local space (y up) from its box in layout pixels (y down, from the box's
    // top-left corner, which sits at the object's origin less half the box).
    const Vector2 box = BoxSize(layout->size());
    const float perPixel = 1 / drawn.scale;
    const Matrix4x4 toPixels = projection.From(localToWorldMatrix());
    for (const TextQuads::Quad& quad : quads_.quads()) {
        const float left = -box.x / 2 + quad.box.x * perPixel;
        const float top = box.y / 2 - quad.box.y * perPixel;
        const float right = left + quad.box.width * perPixel;
        const float bottom = top - quad.box.height * perPixel;
        const Vector3 corners[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
        Texture* page = TextQuads::PageTexture(*quads_.atlas(), quad.page);
        detail::DrawQuad(list, *page, quad.source, corners, toPixels,
                         TextQuads::ColorOf(quad, settings_.color));
    }
}

} // namespace engine
