// Laid-out and rasterised strings keyed by text and settings (final colour included), least
// recently used dropped first once their pixels pass a byte budget. A label that flashes between
// two colours keeps two entries and rasterises neither again. Main thread only.
#pragma once

#include "engine/text/TextBitmap.h"
#include "engine/text/TextLayout.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct RenderedText {
    std::shared_ptr<const TextLayout> layout;
    std::shared_ptr<const TextBitmap> bitmap;
};

class TextCache {
public:
    // The process-wide cache the text labels draw from (32 MiB of pixels).
    static TextCache& Shared();

    explicit TextCache(std::size_t byteBudget = 32u << 20);

    // From the cache, or laid out and rasterised now.
    RenderedText Get(std::string_view text, const TextSettings& settings);

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    std::size_t byteBudget() const { return byteBudget_; }
    void SetByteBudget(std::size_t bytes);
    void Clear();

private:
    struct Key {
        std::string text;
        TextSettings settings;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        RenderedText value;
        std::size_t bytes = 0;
    };

    void Trim();

    std::size_t byteBudget_;
    std::size_t bytes_ = 0;
    std::list<Entry> order_; // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> entries_;
};

} // namespace engine
