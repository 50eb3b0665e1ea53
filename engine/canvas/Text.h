// A text label: a graphic that lays out its text in its rect with engine/text and draws it as one
// cached texture in its final colour (the label's colour times its canvas groups' alpha), at the
// canvas's pixel scale so it stays sharp. Its preferred width is the unwrapped text's, its preferred
// height that of the text wrapped at the rect's width. Setters mark the layout (size-changing ones) and
// the drawing dirty; the text is laid out and rasterised once per distinct text, settings and colour.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ILayoutElement.h"
#include "engine/text/TextCache.h"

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

    // The layout drawn last (or, before any frame, one made now for the rect).
    std::shared_ptr<const TextLayout> layout() const;
    // Index in layout()->links() of the link under a screen point (bottom-left pixels), or -1.
    int FindIntersectingLink(Vector2 screenPoint) const;

    void Draw(GraphicDrawContext& context) override;

private:
    std::string DisplayText() const;
    TextSettings SettingsFor(Vector2 extents, float scale, Color32 color) const;
    void Changed(bool layoutToo);

    std::string text_;
    TextSettings settings_;
    bool upperCase_ = false;
    RenderedText drawn_;
    // What drawn_ was made for: redrawing with the same values skips the cache lookup.
    bool drawnStale_ = true;
    Color32 drawnColor_;
    Vector2 drawnSize_;
    float drawnScale_ = 1;
    Vector2 drawnTopLeft_; // screen pixels, top-left origin
};

} // namespace engine
