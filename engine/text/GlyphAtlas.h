// Glyph coverage rasterised once per face, glyph and pixel size into shared atlas pages (a byte of
// coverage a pixel), packed in shelves. Labels draw their glyphs as quads from the pages in any colour,
// so colours and fades never rasterise. A full atlas adds a page up to its page limit; past it the page
// least recently used before this frame is emptied and refilled, so memory stays bounded and a page
// the frame being built draws from is not overwritten (only a single frame needing more than twice
// the limit recycles a page in use). Pages live as long as the atlas, and with them the render layer's
// device copy of each, so no device texture is destroyed while a session runs. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
class FontFace;
}

// Where a glyph's coverage sits in the atlas.
struct AtlasGlyph {
    int page = -1; // -1 for a glyph without ink (a space)
    int x = 0;     // its top-left pixel in the page
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0; // pixels from the pen position to the bitmap's left column
    int top = 0;  // pixels from the baseline up to the bitmap's top row
};

class GlyphAtlas {
public:
    struct Page {
        int size = 0; // pixels a side
        std::vector<std::uint8_t> coverage;
        // Rows changed since the render layer last copied the page (none when top == bottom).
        int dirtyTop = 0;
        int dirtyBottom = 0;
        std::int64_t lastUsedFrame = -1;
        // The render layer's device copy, made once and kept with the page.
        std::shared_ptr<void> deviceCopy;

        struct Shelf {
            int y = 0;
            int height = 0;
            int x = 0; // the next free column
        };
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };

    // The process-wide atlas the labels draw from: 1024-pixel pages, four before recycling.
    static GlyphAtlas& Shared();

    explicit GlyphAtlas(int pageSize = 1024, int maxPages = 4);

    // The glyph's place, rasterised on first use; marks its page used in this frame.
    AtlasGlyph Find(detail::FontFace& face, unsigned index, float pixelSize);

    // Marks a page drawn from in this frame (a label drawing glyphs it found earlier), so it is not
    // recycled while the frame is built.
    void MarkUsed(int page);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    Page& page(int index) { return *pages_[static_cast<std::size_t>(index)]; }
    int pageSize() const { return pageSize_; }
    int maxPages() const { return maxPages_; }
    std::size_t glyphCount() const { return glyphs_.size(); }
    // Glyphs rasterised since the atlas was made.
    std::uint64_t rasterised() const { return rasterised_; }
    // Pages emptied for reuse: a glyph's place found before one may no longer hold it.
    std::uint64_t evictions() const { return evictions_; }
    // Coverage bytes held (the render layer keeps a device copy of four bytes a pixel on top).
    std::size_t bytes() const;

private:
    struct Key {
        std::uint32_t face;
        std::uint32_t index;
        std::int32_t size; // 1/64 px
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    AtlasGlyph Rasterise(detail::FontFace& face, unsigned index, float pixelSize);
    // A free place of that size, in a page with room, a new page, or a recycled one.
    bool Reserve(int width, int height, AtlasGlyph& place);
    static bool ReserveIn(Page& page, int width, int height, AtlasGlyph& place);
    int AddPage();
    int RecyclePage();

    int pageSize_;
    int maxPages_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::uint64_t rasterised_ = 0;
    std::uint64_t evictions_ = 0;
    bool warned_ = false;
};

} // namespace engine
