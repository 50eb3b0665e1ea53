#include "engine/world/TextRenderer.h"

#include "engine/render/TextTexture.h"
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
        measuredSize_ = TextLayout::Build(text_, atOne)->size();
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
    // Whole pixels per unit keep a zooming map from rasterising every label each frame.
    TextSettings drawn = settings_;
    drawn.scale = std::fmax(1.0f, std::round(projection.pixelsPerUnit * 4) / 4);
    RenderedText rendered = TextCache::Shared().Get(text_, drawn);
    const TextBitmap& bitmap = *rendered.bitmap;
    Texture* texture = TextTexture(bitmap);
    if (!texture) return;

    // The box's top-left corner in local space (y up), then the bitmap inside it.
    Vector2 box = BoxSize(rendered.layout->size());
    float left = -box.x / 2 + bitmap.offset.x;
    float top = box.y / 2 - bitmap.offset.y;
    float right = left + static_cast<float>(bitmap.width) / bitmap.scale;
    float bottom = top - static_cast<float>(bitmap.height) / bitmap.scale;
    const Vector3 corners[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
    detail::DrawQuad(list, *texture, texture->rect(), corners, projection.From(localToWorldMatrix()),
                     {255, 255, 255, 255});
}

} // namespace engine
