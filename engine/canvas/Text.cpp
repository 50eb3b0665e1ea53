/*
 * Lays out a label's text and draws it as glyph quads, reusing earlier work until something it
 * depends on changes. Setters store the new value and call Changed, which only raises flags; the
 * text work waits until a measure or a draw finds its flag up. Measuring works at scale 1 and
 * drawing at the canvas's pixel scale, so their layouts are kept apart. Draw also records where
 * and at what scale the label landed, and FindIntersectingLink reads that record, so link hits
 * need a draw first.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Canvas.h"
#include "engine/text/TextCase.h"

#include <algorithm>

namespace engine {

// The caches have separate flags because each is rebuilt at its own moment. layoutToo is false for
// alignment and ellipsis, which leave the surrounding layout alone.
void Text::Changed(bool layoutToo) {
    SetVerticesDirty();
    drawnStale_ = true;
    measuredStale_ = wrappedStale_ = true;
    if (layoutToo) SetLayoutDirty();
}

void Text::SetText(std::string value) {
    if (text_ == value) return;
    text_ = std::move(value);
    // DisplayText hands out upperText_ while upperCase_ is set, so the copy has to follow text_
    // here.
    if (upperCase_) upperText_ = ToUpperInvariant(text_);
    Changed(true);
}
void Text::SetFont(std::shared_ptr<Font> font) {
    settings_.font = std::move(font);
    Changed(true);
}
void Text::SetFontSize(float size) {
    if (settings_.fontSize == size) return;
    settings_.fontSize = std::clamp(size, 1.0f, 500.0f);
    Changed(true);
}
void Text::SetFontStyle(FontStyle style) {
    if (settings_.fontStyle == style) return;
    settings_.fontStyle = style;
    Changed(true);
}
void Text::SetAlignment(TextAnchor anchor) {
    settings_.alignment = anchor;
    Changed(false);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    settings_.horizontalOverflow = mode;
    Changed(true);
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    settings_.verticalOverflow = mode;
    Changed(true);
}
void Text::SetEllipsis(bool value) {
    settings_.ellipsis = value;
    Changed(false);
}
void Text::SetLineSpacing(float value) {
    settings_.lineSpacing = value;
    Changed(true);
}
void Text::SetSupportRichText(bool value) {
    settings_.richText = value;
    Changed(true);
}
void Text::SetResizeTextForBestFit(bool value) {
    settings_.resizeTextForBestFit = value;
    Changed(true);
}
void Text::SetResizeTextLimits(float minSize, float maxSize) {
    settings_.resizeTextMinSize = minSize;
    // The maximum is raised to the minimum if it is lower: (20, 10) is stored as 20 and 20.
    settings_.resizeTextMaxSize = std::max(minSize, maxSize);
    Changed(true);
}
void Text::SetUpperCase(bool value) {
    if (upperCase_ == value) return;
    upperCase_ = value;
    upperText_ = value ? ToUpperInvariant(text_) : std::string();
    Changed(true);
}

TextSettings Text::SettingsFor(Vector2 extents, float scale) const {
    TextSettings settings = settings_;
    settings.extents = extents;
    settings.scale = scale;
    return settings;
}

void Text::LayOut(std::shared_ptr<TextLayout>& slot, const TextSettings& settings) const {
    // A count above 1 means a caller still holds this layout, so the slot takes a new one rather
    // than changing theirs under them.
    if (!slot || slot.use_count() > 1) slot = TextLayout::Make();
    slot->Rebuild(DisplayText(), settings);
}

// Measured at scale 1.
float Text::preferredWidth() const {
    if (measuredStale_) {
        LayOut(unwrapped_, SettingsFor({0, 0}, 1));
        measuredStale_ = false;
    }
    return unwrapped_->preferredWidth();
}

float Text::preferredHeight() const {
    // Width 0 asks for no wrapping, as in preferredWidth. The width is part of the cache check
    // because the rect can be resized without a setter running.
    const float width = settings_.horizontalOverflow == HorizontalWrapMode::Wrap
                            ? std::max(0.0f, rectTransform().rect().width)
                            : 0;
    if (wrappedStale_ || width != measuredWidth_) {
        LayOut(wrapped_, SettingsFor({width, 0}, 1));
        measuredWidth_ = width;
        wrappedStale_ = false;
    }
    return wrapped_->preferredHeight();
}

std::shared_ptr<const TextLayout> Text::layout() const {
    if (drawn_ && !drawnStale_) return drawn_;
    // Built afresh on each call while a change waits to be drawn, at the last drawn scale (1
    // before the first draw); drawn_ is left for Draw to rebuild.
    return TextLayout::Build(DisplayText(), SettingsFor(rectTransform().rect().size(), drawnScale_));
}

int Text::FindIntersectingLink(Vector2 screenPoint) const {
    if (!drawn_ || !shown_) return -1;
    // Screen pixels (bottom-left) to layout units from the box's top-left, y down.
    auto* owner = canvas();
    // With a screen 1080 high, a point at y 1000 is 80 from the top; if the box's top is at 60 and
    // the scale is 2, that is layout y 10.
    const float screenHeight = owner ? owner->rootCanvas().rectTransform().worldRect().height : 0;
    const Vector2 topDown{screenPoint.x, screenHeight - screenPoint.y};
    return drawn_->FindLink((topDown - drawnTopLeft_) / drawnScale_);
}

void Text::Draw(GraphicDrawContext& context) {
    const Color32 tint = context.Tint(drawColor());
    const Rect r = rectTransform().rect();
    // The floor keeps the divisions by drawnScale_ finite when the canvas is scaled to nothing.
    const float scale = std::max(0.01f, context.mapping.scale.x);
    // Whole pixels for the box keep glyphs on the pixel grid they were rasterised on.
    const Vector2 topLeft = context.ToPixels(Vector2{r.xMin(), r.yMax()});
    drawnTopLeft_ = {std::round(topLeft.x), std::round(topLeft.y)};
    shown_ = !text_.empty() && tint.a > 0;
    // A hidden label leaves with its stale flags still up, so its layout is made by the first draw
    // that shows it.
    if (!shown_) return;
    if (drawnStale_ || !drawn_ || r.size() != drawnSize_ || scale != drawnScale_) {
        LayOut(drawn_, SettingsFor(r.size(), scale));
        quads_.Place(*drawn_);
        drawnStale_ = false;
        drawnSize_ = r.size();
        drawnScale_ = scale;
    } else if (!quads_.current()) {
        // The layout still fits and only its quads are out of date, so they are placed again
        // without laying out the text.
        quads_.Place(*drawn_);
    }
    if (context.mapping.rotated())
        DrawTurned(context, r, tint);
    else
        quads_.Draw(context.list, drawnTopLeft_, tint);
}

// A turned label draws each glyph as a turned quad (filtered, so less crisp than upright text).
void Text::DrawTurned(GraphicDrawContext& context, const Rect& r, Color32 tint) {
    // Quad boxes are in pixels, y down from the top-left; local units run y up. At scale 2, a box
    // with x 10, yMax 30 and height 20 starts 5 right of xMin and 15 below yMax, and is 10 high.
    const float perPixel = 1 / drawnScale_;
    for (const TextQuads::Quad& quad : quads_.quads()) {
        const Rect local{r.xMin() + quad.box.x * perPixel, r.yMax() - quad.box.yMax() * perPixel,
                         quad.box.width * perPixel, quad.box.height * perPixel};
        context.CopyLocal(*TextQuads::PageTexture(*quads_.atlas(), quad.page), quad.source, local,
                          TextQuads::ColorOf(quad, tint));
    }
}

} // namespace engine
