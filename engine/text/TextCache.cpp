#include "engine/text/TextCache.h"

#include <functional>

namespace engine {

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    return std::hash<std::string>()(key.text) * 31 + HashValue(key.settings);
}

TextCache& TextCache::Shared() {
    static TextCache cache;
    return cache;
}

TextCache::TextCache(std::size_t byteBudget)
    : byteBudget_(byteBudget) {}

RenderedText TextCache::Get(std::string_view text, const TextSettings& settings) {
    Key key{std::string(text), settings};
    if (auto found = entries_.find(key); found != entries_.end()) {
        order_.splice(order_.begin(), order_, found->second);
        return found->second->value;
    }
    RenderedText rendered;
    rendered.layout = TextLayout::Build(text, settings);
    rendered.bitmap = TextBitmap::Rasterize(*rendered.layout);
    std::size_t bytes = rendered.bitmap->bytes() + key.text.size() + sizeof(Entry) +
                        rendered.layout->characters().size() * sizeof(TextCharacter) +
                        rendered.layout->glyphs().size() * sizeof(TextLayout::Glyph);
    order_.push_front({key, rendered, bytes});
    entries_.emplace(std::move(key), order_.begin());
    bytes_ += bytes;
    Trim();
    return rendered;
}

void TextCache::SetByteBudget(std::size_t bytes) {
    byteBudget_ = bytes;
    Trim();
}

void TextCache::Clear() {
    entries_.clear();
    order_.clear();
    bytes_ = 0;
}

// The newest entry stays even when it alone passes the budget: its caller is drawing it.
void TextCache::Trim() {
    while (bytes_ > byteBudget_ && order_.size() > 1) {
        Entry& oldest = order_.back();
        bytes_ -= oldest.bytes;
        entries_.erase(oldest.key);
        order_.pop_back();
    }
}

} // namespace engine
