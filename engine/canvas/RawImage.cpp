/*
 * Draws a texture through a uv rect, or a flat tinted rect when there is no texture. The setters
 * only store and mark dirty; Draw does the clipping.
 */
#include "engine/canvas/RawImage.h"

#include <algorithm>

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture) return;
    texture_ = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(const Rect& rect) {
    uvRect_ = rect;
    SetVerticesDirty();
}

void RawImage::Draw(GraphicDrawContext& context) {
    const Color32 tint = context.Tint(drawColor());
    const Rect r = rectTransform().rect();
    if (!texture_) {
        context.FillLocal(r, tint);
        return;
    }
    // An empty uv rect shows nothing, and its size is the divisor further down.
    if (uvRect_.width <= 0 || uvRect_.height <= 0) return;
    // Clamp the uv rect to the texture and shrink the drawn rect by the same fractions.
    const float u0 = std::max(0.0f, uvRect_.xMin()), u1 = std::min(1.0f, uvRect_.xMax());
    const float v0 = std::max(0.0f, uvRect_.yMin()), v1 = std::min(1.0f, uvRect_.yMax());
    if (u1 <= u0 || v1 <= v0) return;
    const auto along = [](float from, float size, float start, float span, float value) {
        return from + size * (value - start) / span;
    };
    // With uv x -0.5 and width 2 on a rect 200 wide, u0 = 0 lands at 50 and u1 = 1 at 150 from the
    // left.
    const Rect local = Rect::MinMaxRect(along(r.xMin(), r.width, uvRect_.x, uvRect_.width, u0),
                                        along(r.yMin(), r.height, uvRect_.y, uvRect_.height, v0),
                                        along(r.xMin(), r.width, uvRect_.x, uvRect_.width, u1),
                                        along(r.yMin(), r.height, uvRect_.y, uvRect_.height, v1));
    const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // The source rect counts rows from the top, so v from 0 to 0.25 of a texture 100 high becomes
    // y 75, height 25.
    const Rect source{u0 * w, (1 - v1) * h, (u1 - u0) * w, (v1 - v0) * h};
    context.CopyLocal(*texture_, source, local, tint);
}

} // namespace engine
