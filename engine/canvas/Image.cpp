/*
 * Draws a sprite or plain colour into the element's rect, and reports the sprite's size as its
 * preferred layout size. Draw picks a path by type; the simple, sliced, tiled and straight fills
 * cut the sprite into rectangles that end in DrawPart, while a partial radial fill builds a
 * triangle fan. Setters that can alter the preferred size mark everything dirty, the others only
 * the vertices. All drawing works in local coordinates with y going up, whereas sprite rows are
 * counted from the top, so v is flipped on the way to the texture.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bounds the copies a tiled image makes in a frame, whatever its size.
constexpr int MaximumTiles = 1024;

// Draws the part [u0, u1] x [v0, v1] (fractions, v from the bottom) of the sprite into a local rect;
// without a sprite, fills it.
void DrawPart(GraphicDrawContext& context, const Sprite* sprite, const Rect& local, float u0, float v0,
              float u1, float v1, Color32 tint) {
    // Callers count on empty parts being dropped: a sliced sprite with no left border still asks
    // for a left column of zero width.
    if (local.width <= 0 || local.height <= 0) return;
    if (!sprite || !sprite->texture()) {
        context.FillLocal(local, tint);
        return;
    }
    const Rect& s = sprite->rect();
    // The source y is measured from the top, so the flip starts from v1: for a 100-pixel-high
    // sprite, v 0 to 0.25 becomes the 25 rows starting at row 75.
    const Rect source{s.x + u0 * s.width, s.y + (1 - v1) * s.height, (u1 - u0) * s.width,
                      (v1 - v0) * s.height};
    context.CopyLocal(*sprite->texture(), source, local, tint);
}

void DrawWhole(GraphicDrawContext& context, const Sprite* sprite, const Rect& local, Color32 tint) {
    DrawPart(context, sprite, local, 0, 0, 1, 1, tint);
}

} // namespace

// The sprite's size and pixels per unit feed the preferred size, so a new sprite must dirty the
// layout too and not just the vertices.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}
void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value) {
    preserveAspect_ = value;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool value) {
    fillCenter_ = value;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // The fill code uses the amount directly as a fraction of the rect, of the sprite and of the
    // sweep, so it has to stay within 0 to 1.
    fillAmount_ = Mathf::Clamp01(amount);
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    fillClockwise_ = value;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float value) {
    // The floor keeps this factor from making pixelsPerUnit zero or negative, since sizes and
    // borders are divided by that.
    pixelsPerUnitMultiplier_ = std::max(0.01f, value);
    SetAllDirty();
}

// Example: a sprite at 200 pixels per unit under a canvas reference of 100 gives 2, so 64 sprite
// pixels span 32 canvas units. Without a sprite or a canvas, 100 stands in for the absent value.
float Image::pixelsPerUnit() const {
    const float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100;
    Canvas* owner = canvas();
    const float reference = owner ? owner->referencePixelsPerUnit() : 100;
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

// Also serves as the tile width in DrawTiled, so raising the pixels-per-unit multiplier makes
// tiles smaller.
float Image::preferredWidth() const {
    return sprite_ ? sprite_->rect().width / pixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
    return sprite_ ? sprite_->rect().height / pixelsPerUnit() : 0;
}

// Shrinks one side to keep the sprite's aspect and shares the leftover space by the pivot. A
// square sprite in a 200 x 100 rect is drawn 100 wide, moved right by 50 when pivot.x is 0.5. The
// height checks guard the two divisions.
Rect Image::DrawnRect() const {
    Rect r = rectTransform().rect();
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
    const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform().pivot();
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::Draw(GraphicDrawContext& context) {
    const Color32 tint = context.Tint(drawColor());
    if (tint.a == 0) return;
    switch (type_) {
    case Type::Simple:
        DrawSimple(context, tint);
        break;
    case Type::Sliced:
        DrawSliced(context, tint);
        break;
    case Type::Tiled:
        DrawTiled(context, tint);
        break;
    case Type::Filled:
        DrawFilled(context, tint);
        break;
    }
}

void Image::DrawSimple(GraphicDrawContext& context, Color32 tint) const {
    DrawWhole(context, sprite_.get(), DrawnRect(), tint);
}

void Image::DrawSliced(GraphicDrawContext& context, Color32 tint) const {
    const Vector4 border = sprite_ ? sprite_->border() : Vector4{};
    // A sprite without borders has nothing to slice. This fallback goes through DrawnRect and so
    // honours preserveAspect, which the sliced path below ignores.
    if (!sprite_ || border == Vector4{}) {
        DrawSimple(context, tint);
        return;
    }
    const Rect r = rectTransform().rect();
    const Rect& s = sprite_->rect();
    const float ppu = pixelsPerUnit();
    // Borders in canvas units, shrunk evenly when the rect is smaller than they are.
    float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
    // Both sides shrink by the same factor so that they meet without overlapping: borders of 30
    // and 10 in a width of 20 become 15 and 5, leaving no centre.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // Four cuts per axis bound a 3 x 3 grid, in local units here and as sprite fractions below.
    // The fractions use the unshrunk borders, so a squeezed border still shows all of its art. A
    // 100-pixel sprite with 20-pixel side borders is cut at 0, 0.2, 0.8 and 1.
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float us[4] = {0, border.x / s.width, 1 - border.z / s.width, 1};
    const float vs[4] = {0, border.y / s.height, 1 - border.w / s.height, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter_) continue;
            DrawPart(context, sprite_.get(),
                     Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]), us[column], vs[row],
                     us[column + 1], vs[row + 1], tint);
        }
    }
}

void Image::DrawTiled(GraphicDrawContext& context, Color32 tint) const {
    const Rect r = rectTransform().rect();
    if (!sprite_) {
        DrawWhole(context, nullptr, r, tint);
        return;
    }
    const float tileWidth = preferredWidth(), tileHeight = preferredHeight();
    if (tileWidth <= 0 || tileHeight <= 0) return;
    // Rounds up so that a partial tile covers the remainder: a width of 250 with tiles of 100
    // takes 3 columns.
    const int columns = static_cast<int>(std::ceil(r.width / tileWidth));
    const int rows = static_cast<int>(std::ceil(r.height / tileHeight));
    // Widened before multiplying, because the product of two large counts could overflow an int.
    if (static_cast<long long>(columns) * rows > MaximumTiles) {
        DrawWhole(context, sprite_.get(), r, tint); // too many tiles: stretch instead of stalling the frame
        return;
    }
    for (int row = 0; row < rows; ++row) {
        // Tiling starts at the bottom left, so the cut tiles end up along the top and right edges.
        const float y0 = r.yMin() + row * tileHeight, y1 = std::min(r.yMax(), y0 + tileHeight);
        for (int column = 0; column < columns; ++column) {
            // The last tile is cropped and not squeezed: when only 50 of 100 units remain, its u
            // range ends at 0.5.
            const float x0 = r.xMin() + column * tileWidth, x1 = std::min(r.xMax(), x0 + tileWidth);
            DrawPart(context, sprite_.get(), Rect::MinMaxRect(x0, y0, x1, y1), 0, 0, (x1 - x0) / tileWidth,
                     (y1 - y0) / tileHeight, tint);
        }
    }
}

void Image::DrawFilled(GraphicDrawContext& context, Color32 tint) {
    if (fillAmount_ <= 0) return;
    const Rect r = DrawnRect();
    const float a = fillAmount_;
    switch (fillMethod_) {
    case FillMethod::Horizontal:
        // The rect and the sprite range are cut by the same fraction, so the picture is revealed
        // without being stretched. Filling a 200-wide rect from the right by 0.25 draws its last
        // 50 units with u from 0.75 to 1. An origin other than 1 acts as 0.
        if (fillOrigin_ == 1)
            DrawPart(context, sprite_.get(),
                     Rect::MinMaxRect(r.xMax() - r.width * a, r.yMin(), r.xMax(), r.yMax()), 1 - a, 0, 1, 1,
                     tint);
        else
            DrawPart(context, sprite_.get(),
                     Rect::MinMaxRect(r.xMin(), r.yMin(), r.xMin() + r.width * a, r.yMax()), 0, 0, a, 1,
                     tint);
        break;
    case FillMethod::Vertical:
        if (fillOrigin_ == 1)
            DrawPart(context, sprite_.get(),
                     Rect::MinMaxRect(r.xMin(), r.yMax() - r.height * a, r.xMax(), r.yMax()), 0, 1 - a, 1, 1,
                     tint);
        else
            DrawPart(context, sprite_.get(),
                     Rect::MinMaxRect(r.xMin(), r.yMin(), r.xMax(), r.yMin() + r.height * a), 0, 0, 1, a,
                     tint);
        break;
    default:
        // A full sweep covers the whole rect for each radial method, so it needs no fan.
        if (a >= 1)
            DrawWhole(context, sprite_.get(), r, tint);
        else
            DrawRadial(context, tint, r);
        break;
    }
}

// A fan from the fill's centre through the rect's outline, sampled at the sweep's ends and at every
// corner inside the sweep, so the straight edges between them are exact.
void Image::DrawRadial(GraphicDrawContext& context, Color32 tint, Rect r) {
    // Wraps an origin outside 0 to 3 into the range of the tables below, negatives included: -1
    // becomes 3.
    const int origin = ((fillOrigin_ % 4) + 4) % 4;
    Vector2 centre = r.center();
    // Angles are in degrees, counterclockwise from the positive x axis, as atan2 gives them. A
    // full fill covers startClockwise - total up to startClockwise, and a clockwise fill begins at
    // the upper end.
    float startClockwise = 0, total = 360;
    switch (fillMethod_) {
    case FillMethod::Radial90: {
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        // From the bottom-left corner, a clockwise fill starts pointing up (90) and ends pointing
        // right (0). Entries must stay in the same order as the corners above.
        const float starts[4] = {90, 0, -90, 180};
        centre = corners[origin];
        startClockwise = starts[origin];
        total = 90;
        break;
    }
    case FillMethod::Radial180: {
        const Vector2 edges[4] = {{r.center().x, r.yMin()},
                                  {r.xMin(), r.center().y},
                                  {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
        const float starts[4] = {180, 90, 0, -90};
        centre = edges[origin];
        startClockwise = starts[origin];
        total = 180;
        break;
    }
    default: {
        const float starts[4] = {-90, 180, 90, 0};
        startClockwise = starts[origin];
        break;
    }
    }
    const float sweep = total * fillAmount_;
    // A clockwise fill keeps the upper part of the range and a counterclockwise one the lower.
    // Half a Radial90 from the bottom left covers 45 to 90 clockwise, or 0 to 45 counterclockwise.
    const float from = fillClockwise_ ? startClockwise - sweep : startClockwise - total;
    const float to = fillClockwise_ ? startClockwise : startClockwise - total + sweep;

    std::vector<float> angles{from, to};
    const Vector2 cornerPoints[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& corner : cornerPoints) {
        const Vector2 d = corner - centre;
        // For Radial90 the centre is itself a corner, and a zero vector has no direction to
        // measure.
        if (d.sqrMagnitude() < 1e-6f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Brings the corner's angle into the turn that starts at from, so the comparison below
        // works: with from at 100, a corner at -135 becomes 225.
        while (angle < from)
            angle += 360;
        while (angle > from + 360)
            angle -= 360;
        // Strict on both sides because the sweep's ends are already in the list.
        if (angle > from && angle < to) angles.push_back(angle);
    }
    // Corners were added in rectangle order, but neighbouring fan points must follow each other
    // around the centre.
    std::sort(angles.begin(), angles.end());

    // Casts a ray from the centre and takes the nearest edge line ahead of it, which is where the
    // ray leaves the rect.
    auto outline = [&](float degrees) {
        const Vector2 d{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
        float t = std::numeric_limits<float>::max();
        auto consider = [&t](float edge, float from, float direction) {
            // A ray parallel to an edge never meets it. The tolerance is needed because the float
            // cosine of 90 degrees isn't exactly zero.
            if (std::fabs(direction) < 1e-6f) return;
            const float candidate = (edge - from) / direction;
            // Drops edges behind the ray and those the centre lies on, as with Radial90 and
            // Radial180; a distance of zero would otherwise win and collapse the fan.
            if (candidate > 1e-4f) t = std::min(t, candidate);
        };
        consider(r.xMin(), centre.x, d.x);
        consider(r.xMax(), centre.x, d.x);
        consider(r.yMin(), centre.y, d.y);
        consider(r.yMax(), centre.y, d.y);
        return t == std::numeric_limits<float>::max() ? centre : centre + d * t;
    };
    const Sprite* sprite = sprite_.get();
    const Rect& s = sprite ? sprite->rect() : Rect{};
    const float tw = sprite ? static_cast<float>(sprite->texture()->width()) : 1;
    const float th = sprite ? static_cast<float>(sprite->texture()->height()) : 1;
    auto vertex = [&](Vector2 local) {
        // Turns the point into a fraction of the rect, then into sprite pixels, then into a
        // fraction of the whole texture: u 0.5 in a 64-wide sprite at x 64 of a 256-wide texture
        // gives 96 / 256 = 0.375.
        const float u = (local.x - r.xMin()) / r.width, v = (local.y - r.yMin()) / r.height;
        return DrawVertex{
            context.ToPixels(local), tint, {(s.x + u * s.width) / tw, (s.y + (1 - v) * s.height) / th}};
    };
    // The buffers are members so that their capacity is reused by later draws; clearing them first
    // drops the previous fan.
    fan_.clear();
    fanIndices_.clear();
    fan_.push_back(vertex(centre));
    for (float angle : angles)
        fan_.push_back(vertex(outline(angle)));
    // Each triangle joins the centre, vertex 0, to two neighbouring outline points: five vertices
    // give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < static_cast<int>(fan_.size()); ++i)
        fanIndices_.insert(fanIndices_.end(), {0, i, i + 1});
    context.list.Geometry(sprite ? sprite->texture().get() : nullptr, fan_.data(), fan_.size(),
                          fanIndices_.data(), fanIndices_.size());
}

} // namespace engine
