#include "engine/render/TextQuads.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/text/detail/FontFace.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Pen positions past this are not drawn: a hostile layout must not overflow an int.
constexpr float Far = 1 << 24;

} // namespace

void TextQuads::Clear() {
    quads_.clear();
    atlas_ = nullptr;
}

void TextQuads::Place(const TextLayout& layout, GlyphAtlas& atlas) {
    atlas_ = &atlas;
    // A glyph found later may recycle the page an earlier one went to: place once more then (a second
    // recycling means one text needs more than the whole atlas, and it draws partly wrong).
    for (int attempt = 0; attempt < 2; ++attempt) {
        evictions_ = atlas.evictions();
        PlaceGlyphs(layout, atlas);
        if (atlas.evictions() == evictions_) break;
    }
    // Stable by page without the buffer a stable sort allocates: a text's quads are few and nearly
    // always on one page already, and texts are placed again whenever they change.
    const auto byPage = [](const Quad& a, const Quad& b) { return a.page < b.page; };
    if (std::is_sorted(quads_.begin(), quads_.end(), byPage)) return;
    for (auto it = quads_.begin(); it != quads_.end(); ++it)
        std::rotate(std::upper_bound(quads_.begin(), it, *it, byPage), it, it + 1);
}

void TextQuads::PlaceGlyphs(const TextLayout& layout, GlyphAtlas& atlas) {
    quads_.clear();
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        if (!glyph.face || !(std::fabs(glyph.x) < Far) || !(std::fabs(glyph.y) < Far)) continue;
        const AtlasGlyph place = atlas.Find(*glyph.face, glyph.index, glyph.pixelSize);
        if (place.page < 0) continue;
        Quad& quad = quads_.emplace_back();
        quad.page = place.page;
        quad.source = Rect(static_cast<float>(place.x), static_cast<float>(place.y),
                           static_cast<float>(place.width), static_cast<float>(place.height));
        quad.box = Rect(std::round(glyph.x) + static_cast<float>(place.left),
                        std::round(glyph.y) - static_cast<float>(place.top), static_cast<float>(place.width),
                        static_cast<float>(place.height));
        quad.tag = glyph.tag;
        quad.tagged = glyph.tagged;
    }
}

bool TextQuads::current() const {
    return !atlas_ || atlas_->evictions() == evictions_;
}

Color32 TextQuads::ColorOf(const Quad& quad, Color32 base) {
    if (!quad.tagged) return base;
    return {quad.tag.r, quad.tag.g, quad.tag.b, static_cast<std::uint8_t>((quad.tag.a * base.a + 127) / 255)};
}

Texture* TextQuads::PageTexture(GlyphAtlas& atlas, int index) {
    GlyphAtlas::Page& page = atlas.page(index);
    atlas.MarkUsed(index);
    if (!page.deviceCopy) {
        auto texture = Texture::Create(page.size, page.size);
        page.deviceCopy = texture;
        page.dirtyTop = 0;
        page.dirtyBottom = page.size;
    }
    auto* texture = static_cast<Texture*>(page.deviceCopy.get());
    if (page.dirtyBottom > page.dirtyTop) {
        const auto pixels = texture->pixels();
        for (int row = page.dirtyTop; row < page.dirtyBottom; ++row) {
            const std::uint8_t* coverage = page.coverage.data() + static_cast<std::size_t>(row) * page.size;
            std::uint32_t* out = pixels.data() + static_cast<std::size_t>(row) * page.size;
            for (int x = 0; x < page.size; ++x)
                out[x] = static_cast<std::uint32_t>(coverage[x]) << 24 | 0xFFFFFFu;
        }
        texture->ApplyRows(page.dirtyTop, page.dirtyBottom - page.dirtyTop);
        page.dirtyTop = page.dirtyBottom = 0;
    }
    return texture;
}

void TextQuads::Draw(DrawList& list, Vector2 topLeft, Color32 base) const {
    if (quads_.empty() || base.a == 0) return;
    for (std::size_t first = 0; first < quads_.size();) {
        const int page = quads_[first].page;
        std::size_t end = first;
        while (end < quads_.size() && quads_[end].page == page)
            ++end;
        Texture* texture = PageTexture(*atlas_, page);
        std::span<DrawQuad> out = list.Quads(*texture, end - first);
        for (std::size_t i = first; i < end; ++i) {
            const Quad& quad = quads_[i];
            out[i - first] = {
                quad.source,
                {topLeft.x + quad.box.x, topLeft.y + quad.box.y, quad.box.width, quad.box.height},
                ColorOf(quad, base)};
        }
        first = end;
    }
}

} // namespace engine
