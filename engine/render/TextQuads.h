// A laid-out text as quads from the glyph atlas, in pixels from its box's top-left corner. Placing looks
// every glyph up once (rasterising only glyphs the atlas lacks); drawing then costs no atlas work at
// any position and in any colour, so moving, recolouring and fading a label never rasterise. The quads
// are drawn with each glyph snapped to the pixel grid it was rasterised on. Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;
class TextLayout;
class Texture;

class TextQuads {
public:
    struct Quad {
        int page = 0;
        Rect source;         // atlas page pixels
        Rect box;            // pixels from the box's top-left corner
        Color32 tag;         // a colour tag's colour,
        bool tagged = false; // used instead of the base colour when set
    };

    // Finds the layout's glyphs in the atlas (the shared one unless given).
    void Place(const TextLayout& layout, GlyphAtlas& atlas = GlyphAtlas::Shared());
    void Clear();
    // False once the atlas recycled a page since Place (the places may hold other glyphs): place again.
    bool current() const;
    bool empty() const { return quads_.empty(); }
    // Sorted by page.
    const std::vector<Quad>& quads() const { return quads_; }

    // One quad batch per atlas page, the box's top-left corner at `topLeft` (whole pixels keep the
    // glyphs crisp); text outside colour tags in `base`, tagged text in its tag's colour with base's alpha.
    void Draw(DrawList& list, Vector2 topLeft, Color32 base) const;

    // The colour a quad draws in under a base colour.
    static Color32 ColorOf(const Quad& quad, Color32 base);
    // The device texture of an atlas page (white, alpha the coverage): made once and kept with the
    // page, its changed rows copied in when asked for; marks the page used in this frame.
    static Texture* PageTexture(GlyphAtlas& atlas, int page);
    GlyphAtlas* atlas() const { return atlas_; }

private:
    void PlaceGlyphs(const TextLayout& layout, GlyphAtlas& atlas);

    GlyphAtlas* atlas_ = nullptr;
    std::uint64_t evictions_ = 0;
    std::vector<Quad> quads_;
};

} // namespace engine
