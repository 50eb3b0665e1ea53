// A text label: a graphic that lays out its text in its rect with engine/text, at the canvas's pixel
// scale so it stays sharp, and draws its glyphs as quads from the shared glyph atlas in its colour (the
// label's colour times its canvas groups' alpha), so colour changes and fades cost no rasterising. Its
// preferred width is the unwrapped text's, its preferred height that of the text wrapped at the rect's
// width; measuring only lays out. Setters mark the layout (size-changing ones) and the drawing dirty;
// a text is laid out once per change of text or settings, whatever its colour. A label keeps its own
// layouts and lays them out again in place, so a label whose value changes every frame allocates
// nothing once warm.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ILayoutElement.h"
#include "engine/render/TextQuads.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    std::string TypeName() const override { return "engine.Text"; }

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    const std::shared_ptr<Font>& font() const { return settings_.font; }
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor);
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool ellipsis() const { return settings_.ellipsis; }
    void SetEllipsis(bool value);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool value);
    bool resizeTextForBestFit() const { return settings_.resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value);
    void SetResizeTextLimits(float minSize, float maxSize);
    // Shows the text upper-cased (the same in every locale; the stored text is unchanged).
    bool upperCase() const { return upperCase_; }
    void SetUpperCase(bool value);

    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    // The layout drawn last (or, before the next frame draws a change, one for the rect now).
    std::shared_ptr<const TextLayout> layout() const;
    // Index in layout()->links() of the link under a screen point (bottom-left pixels), or -1.
    int FindIntersectingLink(Vector2 screenPoint) const;

    void Draw(GraphicDrawContext& context) override;

private:
    // The text shown: upper-cased when asked.
    const std::string& DisplayText() const { return upperCase_ ? upperText_ : text_; }
    TextSettings SettingsFor(Vector2 extents, float scale) const;
    void Changed(bool layoutToo);
    // Lays the text out into the slot, in place unless someone else still reads its layout.
    void LayOut(std::shared_ptr<TextLayout>& slot, const TextSettings& settings) const;
    void DrawTurned(GraphicDrawContext& context, const Rect& r, Color32 tint);

    std::string text_;
    std::string upperText_; // kept while upperCase_
    TextSettings settings_;
    bool upperCase_ = false;
    // Measured at scale 1: unwrapped, and wrapped at measuredWidth_. Stale after every change.
    mutable std::shared_ptr<TextLayout> unwrapped_;
    mutable std::shared_ptr<TextLayout> wrapped_;
    mutable float measuredWidth_ = -1;
    mutable bool measuredStale_ = true;
    mutable bool wrappedStale_ = true;
    std::shared_ptr<TextLayout> drawn_;
    TextQuads quads_;
    // What drawn_ and quads_ were made for: redrawing with the same values does no text work.
    bool drawnStale_ = true;
    bool shown_ = false;
    Vector2 drawnSize_;
    float drawnScale_ = 1;
    Vector2 drawnTopLeft_; // screen pixels, top-left origin
};

} // namespace engine
