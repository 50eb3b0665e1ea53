// Laid-out strings keyed by text and settings with the colour left out (layouts are built in white
// and drawn in any colour), least recently used dropped first past a byte budget. Nothing here
// rasterises: measuring a label costs a layout, and drawing it finds its glyphs in the GlyphAtlas.
// Dropping an entry frees only memory. Main thread only.
#pragma once

#include "engine/text/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class TextCache {
public:
    // The process-wide cache the labels lay out through (8 MiB of layouts).
    static TextCache& Shared();

    explicit TextCache(std::size_t byteBudget = 8u << 20);

    // From the cache, or laid out now; settings.color is ignored (the layout's is white).
    std::shared_ptr<const TextLayout> Get(std::string_view text, const TextSettings& settings);

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    std::size_t byteBudget() const { return byteBudget_; }
    // Layouts built (lookups that missed) since the cache was made.
    std::uint64_t builds() const { return builds_; }
    void SetByteBudget(std::size_t bytes);
    void Clear();

private:
    struct Key {
        std::string text;
        TextSettings settings;
    };
    // The map's key refers to its entry's key (list nodes stay put), so a lookup builds no string.
    struct KeyView {
        std::string_view text;
        const TextSettings* settings;
    };
    struct KeyHash {
        std::size_t operator()(const KeyView& key) const;
    };
    struct KeyEqual {
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.text == b.text && *a.settings == *b.settings;
        }
    };
    struct Entry {
        Key key;
        std::shared_ptr<const TextLayout> layout;
        std::size_t bytes = 0;
    };

    void Trim();

    std::size_t byteBudget_;
    std::size_t bytes_ = 0;
    std::uint64_t builds_ = 0;
    std::list<Entry> order_; // most recent first
    std::unordered_map<KeyView, std::list<Entry>::iterator, KeyHash, KeyEqual> entries_;
};

} // namespace engine
