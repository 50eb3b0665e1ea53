/*
 * Turns glyphs into places in shared coverage pages and remembers each place. Find looks a glyph
 * up by face, index and size; on a miss, Rasterise renders it, asks Reserve for room and copies
 * the coverage in. Reserve tries the existing pages first, then adds or recycles one. The frame
 * stamped on a page by Find and MarkUsed decides which page RecyclePage empties, so places kept
 * from an earlier frame need MarkUsed before more glyphs are looked up.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/detail/FontFace.h"

#include <algorithm>

namespace engine {

namespace {

// Pixels kept empty around each glyph, so a filtered (rotated, scaled) draw never samples a neighbour.
constexpr int Gap = 1;

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    // Fields that overlap in the packed value only cause hash collisions, because the map still
    // compares whole keys. The multiplication spreads the bits even where std::hash returns an
    // integer unchanged.
    std::uint64_t packed =
        static_cast<std::uint64_t>(key.face) << 48 ^ static_cast<std::uint64_t>(key.size) << 24 ^ key.index;
    return std::hash<std::uint64_t>()(packed * 0x9e3779b97f4a7c15ull);
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(16, pageSize))
    , maxPages_(std::max(1, maxPages)) {}

std::size_t GlyphAtlas::bytes() const {
    std::size_t total = 0;
    for (const auto& page : pages_)
        total += page->coverage.size();
    return total;
}

void GlyphAtlas::MarkUsed(int index) {
    page(index).lastUsedFrame = Time::frameCount();
}

AtlasGlyph GlyphAtlas::Find(detail::FontFace& face, unsigned index, float pixelSize) {
    const Key key{face.id(), index, detail::FontFace::SizeKey(pixelSize)};
    auto found = glyphs_.find(key);
    // Rasterise may erase map entries by recycling a page, so it runs before the insertion and no
    // iterator is held across it. Glyphs without ink are stored too, with page -1, and are not
    // rendered again.
    if (found == glyphs_.end()) found = glyphs_.emplace(key, Rasterise(face, index, pixelSize)).first;
    if (found->second.page >= 0) page(found->second.page).lastUsedFrame = Time::frameCount();
    return found->second;
}

AtlasGlyph GlyphAtlas::Rasterise(detail::FontFace& face, unsigned index, float pixelSize) {
    ++rasterised_;
    const detail::GlyphBitmap bitmap = face.Render(index, pixelSize);
    AtlasGlyph glyph;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    // A glyph larger than a page keeps its top-left part.
    const int width = std::min(bitmap.width, pageSize_ - 2 * Gap);
    const int height = std::min(bitmap.height, pageSize_ - 2 * Gap);
    // The early return leaves page at -1 and the size at zero, but left and top are already set.
    if (width <= 0 || height <= 0 || !Reserve(width, height, glyph)) return glyph;
    glyph.width = width;
    glyph.height = height;
    Page& target = page(glyph.page);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width;
        std::copy_n(from, width,
                    target.coverage.data() + static_cast<std::size_t>(glyph.y + row) * target.size + glyph.x);
    }
    // Equal bounds mean a clean page, so the glyph's rows replace them. Otherwise the range grows
    // to cover both: rows 1 to 21 joined with 30 to 50 become 1 to 50.
    if (target.dirtyTop == target.dirtyBottom) {
        target.dirtyTop = glyph.y;
        target.dirtyBottom = glyph.y + height;
    } else {
        target.dirtyTop = std::min(target.dirtyTop, glyph.y);
        target.dirtyBottom = std::max(target.dirtyBottom, glyph.y + height);
    }
    return glyph;
}

bool GlyphAtlas::Reserve(int width, int height, AtlasGlyph& place) {
    for (int i = pageCount() - 1; i >= 0; --i) {
        if (ReserveIn(page(i), width, height, place)) {
            place.page = i;
            return true;
        }
    }
    // A page used by the frame being built must keep its pixels: grow past the limit for it, up to
    // twice the limit, then recycle even so.
    const std::int64_t frame = Time::frameCount();
    const bool anyIdle = std::any_of(pages_.begin(), pages_.end(),
                                     [frame](const auto& each) { return each->lastUsedFrame < frame; });
    // With a limit of 4, a fifth to eighth page is added only when the existing ones were all used
    // this frame; at 8 a page is recycled regardless.
    const bool grow = pageCount() < maxPages_ || (!anyIdle && pageCount() < 2 * maxPages_);
    const int chosen = grow ? AddPage() : RecyclePage();
    if (!ReserveIn(page(chosen), width, height, place)) return false;
    place.page = chosen;
    return true;
}

bool GlyphAtlas::ReserveIn(Page& page, int width, int height, AtlasGlyph& place) {
    Page::Shelf* best = nullptr;
    for (Page::Shelf& shelf : page.shelves) {
        // The height limit keeps low glyphs from wasting tall shelves: a glyph 20 high accepts
        // shelves of 20 to 27 (20 + 5 + 2), and the lowest that fits wins.
        const bool fits = shelf.height >= height && shelf.height <= height + height / 4 + 2 &&
                          shelf.x + width + Gap <= page.size;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
        if (page.nextShelfY + height + Gap > page.size) return false;
        best = &page.shelves.emplace_back(Page::Shelf{page.nextShelfY, height, Gap});
        page.nextShelfY += height + Gap;
    }
    place.x = best->x;
    place.y = best->y;
    best->x += width + Gap;
    return true;
}

int GlyphAtlas::AddPage() {
    auto added = std::make_unique<Page>();
    added->size = pageSize_;
    added->coverage.assign(static_cast<std::size_t>(pageSize_) * pageSize_, 0);
    added->nextShelfY = Gap;
    pages_.push_back(std::move(added));
    return pageCount() - 1;
}

int GlyphAtlas::RecyclePage() {
    int oldest = 0;
    for (int i = 1; i < pageCount(); ++i) {
        if (page(i).lastUsedFrame < page(oldest).lastUsedFrame) oldest = i;
    }
    Page& reused = page(oldest);
    if (reused.lastUsedFrame >= Time::frameCount() && !warned_) {
        warned_ = true;
        Log::Warning("Glyph atlas: one frame needs more than {0} pages; some glyphs show wrongly",
                     2 * maxPages_);
    }
    // Places on this page must be forgotten before it is refilled, or Find would return them for
    // other glyphs' pixels.
    std::erase_if(glyphs_, [oldest](const auto& each) { return each.second.page == oldest; });
    std::fill(reused.coverage.begin(), reused.coverage.end(), 0);
    reused.shelves.clear();
    reused.nextShelfY = Gap;
    // The whole page counts as changed, so cleared areas are copied as well as the new glyphs.
    reused.dirtyTop = 0;
    reused.dirtyBottom = reused.size;
    ++evictions_;
    return oldest;
}

} // namespace engine
